// The edit journal a tab keeps for readers holding an older copy of its text.
#include "core/text_edits.h"

#include <QtTest>

using namespace lumen;

Q_DECLARE_METATYPE(lumen::TextEdit)

namespace {

QString apply(QString text, const std::vector<TextEdit> &edits)
{
    for (const TextEdit &e : edits) text.replace(e.from, e.removed, e.added);
    return text;
}

} // namespace

class TestTextEdits : public QObject {
    Q_OBJECT
private slots:
    // Texts 1..5, each one edit from the last; the journal takes a reader
    // from any of them to the newest, and from nowhere else.
    void a_reader_catches_up_from_where_it_is_data()
    {
        QTest::addColumn<quint64>("from");
        QTest::addColumn<QString>("held"); // the reader's text, or none: no way
        QTest::newRow("the first text") << quint64(1) << QStringLiteral("abc");
        QTest::newRow("halfway") << quint64(3) << QStringLiteral("xabc!");
        QTest::newRow("up to date") << quint64(5) << QStringLiteral("xab\U0001F600");
        QTest::newRow("a text it never saw") << quint64(9) << QString();
    }

    void a_reader_catches_up_from_where_it_is()
    {
        QFETCH(quint64, from);
        QFETCH(QString, held);
        EditJournal journal;
        journal.record(1, 2, {0, 0, QStringLiteral("x")});
        journal.record(2, 3, {4, 0, QStringLiteral("!")});
        journal.record(3, 4, {3, 2, QString()});
        journal.record(4, 5, {3, 0, QStringLiteral("\U0001F600")});
        const auto edits = journal.between(from, 5);
        QCOMPARE(edits.has_value(), !held.isNull());
        if (edits) QCOMPARE(apply(held, *edits), QStringLiteral("xab\U0001F600"));
        // A reader must arrive at the newest text, not at one the journal passed.
        QVERIFY(!journal.between(from, 4) || from == 4);
    }

    // A change made without an edit (a file loaded, a whole text set) leaves
    // a gap: nobody from before it can catch up through the journal.
    void a_gap_starts_it_over()
    {
        EditJournal journal;
        journal.record(1, 2, {0, 0, QStringLiteral("a")});
        journal.record(7, 8, {0, 0, QStringLiteral("b")});
        QVERIFY(!journal.between(1, 8));
        QVERIFY(!journal.between(2, 8));
        QCOMPARE(journal.between(7, 8)->size(), size_t(1));
        QVERIFY(!journal.between(1, 2)); // not the newest any more
    }

    void it_keeps_only_the_recent_way_data()
    {
        QTest::addColumn<int>("edits");
        QTest::addColumn<qsizetype>("each"); // units added by each edit
        QTest::addColumn<bool>("first_kept");
        QTest::newRow("few small edits") << 10 << qsizetype(1) << true;
        QTest::newRow("more edits than it holds") << int(EditJournal::MAX_EDITS) + 1 << qsizetype(1) << false;
        QTest::newRow("two large pastes") << 2 << EditJournal::MAX_ADDED / 2 + 1 << false;
    }

    void it_keeps_only_the_recent_way()
    {
        QFETCH(int, edits);
        QFETCH(qsizetype, each);
        QFETCH(bool, first_kept);
        EditJournal journal;
        for (int i = 0; i < edits; ++i) journal.record(quint64(i + 1), quint64(i + 2), {0, 0, QString(each, u'a')});
        const quint64 newest = quint64(edits + 1);
        QCOMPARE(journal.between(1, newest).has_value(), first_kept);
        QCOMPARE(journal.between(newest - 1, newest)->size(), size_t(1));
    }

    void an_edit_next_to_half_a_pair_is_told_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<TextEdit>("edit");
        QTest::addColumn<bool>("touches");
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("a whole pair inserted") << "a" + pair + "b" << TextEdit{1, 0, pair} << false;
        QTest::newRow("after a whole pair") << pair + "x" << TextEdit{2, 0, "x"} << false;
        QTest::newRow("between the halves") << pair.left(1) + "x" + pair.right(1) << TextEdit{1, 0, "x"} << true;
        QTest::newRow("a low half inserted after a high one") << pair << TextEdit{1, 0, pair.right(1)} << true;
        QTest::newRow("the high half removed") << pair.right(1) << TextEdit{0, 1, {}} << true;
    }

    void an_edit_next_to_half_a_pair_is_told()
    {
        QFETCH(QString, after);
        QFETCH(TextEdit, edit);
        QFETCH(bool, touches);
        QCOMPARE(edit.touches_surrogate(after), touches);
    }
};

QTEST_GUILESS_MAIN(TestTextEdits)
#include "test_text_edits.moc"
