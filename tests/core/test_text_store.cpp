// The text store and its snapshots: every edit leaves the text, its UTF-8
// and its lines as a plain string edited the same way would, keeps the chunk
// invariants, and leaves every snapshot taken before it as it was.
#include "core/text_store.h"

#include <QtTest>
#include <memory>
#include <optional>

using namespace lumen;

Q_DECLARE_METATYPE(lumen::TextEdit)

namespace {

constexpr qsizetype C = TextSnapshot::CHUNK;

// Filler without line breaks or pairs, so that a row's own characters are
// the only interesting ones.
QString filler(qsizetype n, char16_t from = u'a')
{
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) s[i] = QChar(char16_t(from + i % 26));
    return s;
}

// Why a snapshot breaks the store's contract, or nothing.
QString fault_of(const TextSnapshot &s, const QString &expected)
{
    if (s.size() != expected.size()) return QStringLiteral("size %1, not %2").arg(s.size()).arg(expected.size());
    if (!(s == expected)) return QStringLiteral("the text differs");
    if (s.toString() != expected) return QStringLiteral("toString() differs");
    if (s.toUtf8() != expected.toUtf8()) return QStringLiteral("the UTF-8 differs");
    QString joined;
    for (size_t i = 0; i < s.chunk_count(); ++i) {
        const QStringView c = s.chunk(i);
        if (c.isEmpty()) return QStringLiteral("chunk %1 is empty").arg(i);
        if (c.size() > TextSnapshot::MAX_CHUNK) return QStringLiteral("chunk %1 holds %2").arg(i).arg(c.size());
        if (i + 1 < s.chunk_count() && c.back().isHighSurrogate() && s.chunk(i + 1).front().isLowSurrogate())
            return QStringLiteral("chunk %1 ends inside a pair").arg(i);
        joined += c;
    }
    if (joined != expected) return QStringLiteral("the chunks do not add up to the text");
    QStringList lines;
    TextSnapshot::Lines reader(s);
    while (auto line = reader.next()) lines.append(line->toString());
    if (lines != expected.split(u'\n')) return QStringLiteral("the lines differ");
    return {};
}

} // namespace

class TestTextStore : public QObject {
    Q_OBJECT
private slots:
    void an_edit_leaves_the_text_a_string_would_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<TextEdit>("edit");
        const QString three = filler(3 * C + 100);
        QTest::newRow("insert at a chunk's start") << three << TextEdit{C, 0, QStringLiteral("XY")};
        QTest::newRow("insert at the very end") << three << TextEdit{three.size(), 0, QStringLiteral("end")};
        QTest::newRow("insert into nothing") << QString() << TextEdit{0, 0, QStringLiteral("new")};
        QTest::newRow("remove across one edge") << three << TextEdit{C - 5, 10, {}};
        QTest::newRow("replace across three chunks") << three << TextEdit{C / 2, 2 * C, QStringLiteral("z")};
        QTest::newRow("remove a whole chunk") << three << TextEdit{C, C, {}};
        QTest::newRow("remove everything") << three << TextEdit{0, three.size(), {}};
        QTest::newRow("insert more than a chunk holds") << three << TextEdit{10, 0, filler(3 * C, u'A')};
        QTest::newRow("shrink to a sliver") << filler(C + 10) << TextEdit{5, C, {}};
        QTest::newRow("a sliver left before a neighbour") << three << TextEdit{C + 5, C - 10, {}};

        // The cut falls between the halves of a pair: the pair stays whole.
        QString pair_at_cut = filler(3 * C);
        pair_at_cut.replace(C - 1, 2, QStringLiteral("\U0001F600"));
        QTest::newRow("pair on a cut, edit beside it") << pair_at_cut << TextEdit{C + 5, 1, QStringLiteral("q")};
        // Removing what stands between two halves joins them across an edge.
        QString halves = filler(2 * C + 10);
        halves[C - 1] = QChar(0xD83D);
        halves[C + 3] = QChar(0xDE00);
        QTest::newRow("halves joined across an edge") << halves << TextEdit{C, 3, {}};
        QTest::newRow("low half typed after a high one at an edge")
            << halves << TextEdit{C, 0, QString(QChar(0xDE01))};

        // "\r\n" split by an edge is still one line ending to the lines.
        QString crlf = filler(2 * C);
        crlf[C - 1] = u'\r';
        crlf[C] = u'\n';
        QTest::newRow("CRLF across an edge, edited before it") << crlf << TextEdit{3, 2, QStringLiteral("\r\n")};
        QTest::newRow("lines at both ends") << QStringLiteral("\na\r\nb\n") << TextEdit{2, 1, QStringLiteral("\n\n")};
    }

    // Each edit twice: on the chunks of one string, and on chunks that each
    // have data of their own, as after edits (where nothing read past a
    // chunk's end finds the next chunk's characters there by chance).
    void an_edit_leaves_the_text_a_string_would()
    {
        QFETCH(QString, start);
        QFETCH(TextEdit, edit);
        for (const bool own_data : {false, true}) {
            TextStore store;
            store.set(start);
            for (qsizetype at = 0; own_data && at < start.size(); at += C / 2)
                store.apply({at, 1, QString(start.at(at))});
            QCOMPARE(fault_of(store, start), QString());
            const TextSnapshot before = store.snapshot();
            QString expected = start;
            expected.replace(edit.from, edit.removed, edit.added);
            store.apply(edit);
            QCOMPARE(fault_of(store, expected), QString());
            QCOMPARE(fault_of(before, start), QString());
            QVERIFY(store.revision() != before.revision());
        }
    }

    // Three readers keep snapshots of three revisions while the text goes
    // on: each reads its own text, and the chunks no edit touched are the
    // same data in all of them.
    void readers_keep_their_texts_while_edits_go_on()
    {
        QString model = filler(8 * C);
        TextStore store;
        store.set(model);
        const TextSnapshot first = store.snapshot();
        const QString first_text = model;
        store.apply({10, 0, QStringLiteral("one")});
        model.insert(10, QStringLiteral("one"));
        const TextSnapshot second = store.snapshot();
        const QString second_text = model;
        store.apply({4 * C, 1, QStringLiteral("two")});
        model.replace(4 * C, 1, QStringLiteral("two"));
        const TextSnapshot third = store.snapshot();
        const QString third_text = model;
        store.apply({model.size() - 1, 1, {}});
        model.chop(1);

        QCOMPARE(fault_of(first, first_text), QString());
        QCOMPARE(fault_of(second, second_text), QString());
        QCOMPARE(fault_of(third, third_text), QString());
        QCOMPARE(fault_of(store, model), QString());
        // Only the chunk each edit touched was made anew: the middle of the
        // text is the first snapshot's data still.
        QCOMPARE(store.chunk(2).constData(), first.chunk(2).constData());
        QVERIFY(store.chunk(0).constData() != first.chunk(0).constData());
        QVERIFY(!store.shares_with(third));
        QVERIFY(third.shares_with(TextSnapshot(third)));
        // Unedited, the text is the very string it was made from.
        QCOMPARE(first.toString().constData(), first_text.constData());
    }

    void the_journal_takes_a_reader_as_far_as_it_holds_data()
    {
        QTest::addColumn<QString>("cut"); // what breaks the way after the first edit
        QTest::addColumn<bool>("whole_way");
        QTest::newRow("no gap") << QString() << true;
        QTest::newRow("a new text") << QStringLiteral("set") << false;
        QTest::newRow("an edit beside half a pair") << QStringLiteral("pair") << false;
        QTest::newRow("an edit larger than the journal") << QStringLiteral("large") << false;
    }

    void the_journal_takes_a_reader_as_far_as_it_holds()
    {
        QFETCH(QString, cut);
        QFETCH(bool, whole_way);
        TextStore store;
        store.set(QStringLiteral("ab\U0001F600cd"));
        const TextSnapshot held = store.snapshot();
        store.apply({0, 0, QStringLiteral("x")});
        const quint64 after_first = store.revision();
        if (cut == u"set") store.set(store.toString());
        if (cut == u"pair") store.apply({4, 0, QStringLiteral("y")}); // between the halves
        if (cut == u"large") store.apply({0, 0, QString(EditJournal::MAX_ADDED + 1, u'l')});
        store.apply({store.size(), 0, QStringLiteral("!")});

        const auto edits = store.edits_since(held.revision());
        QCOMPARE(edits.has_value(), whole_way);
        if (edits) {
            QString text = held.toString();
            for (const TextEdit &e : *edits) text.replace(e.from, e.removed, e.added);
            QCOMPARE(store.toString(), text);
        }
        // The last edit alone is always there to take.
        QCOMPARE(store.edits_since(store.revision())->size(), size_t(0));
        QVERIFY(store.edits_since(after_first).has_value() == (cut.isEmpty()));
    }

    // Listeners hear every change with the new text in place, until their
    // handle goes; one may end another's listening while it is told; a
    // handle that outlives its store names none and costs nothing.
    void listeners_hear_each_change_until_they_go()
    {
        QStringList heard;
        std::optional<TextListener> second;
        auto store = std::make_unique<TextStore>();
        TextListener first = store->listen([&] {
            heard << QStringLiteral("1:") + store->toString();
            if (store->toString() == u"ab!") second.reset();
        });
        second = store->listen([&] { heard << QStringLiteral("2:") + store->toString(); });
        QCOMPARE(first.store(), store.get());
        store->set(QStringLiteral("a"));
        store->apply({1, 0, QStringLiteral("b")});
        store->apply({2, 0, QStringLiteral("!")}); // the first ends the second's listening
        store->set(TextSnapshot(QStringLiteral("c")));
        QCOMPARE(heard, (QStringList{"1:a", "2:a", "1:ab", "2:ab", "1:ab!", "1:c"}));

        TextListener moved = std::move(first);
        QCOMPARE(first.store(), nullptr);
        store->apply({0, 1, QStringLiteral("d")});
        QCOMPARE(heard.size(), 7);
        moved = TextListener();
        store->apply({0, 1, QStringLiteral("e")});
        QCOMPARE(heard.size(), 7);

        TextListener outliving = store->listen([&] { heard << QStringLiteral("late"); });
        store.reset();
        QCOMPARE(outliving.store(), nullptr);
    }

    void reads_across_chunks_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");
        QTest::newRow("across an edge") << QStringLiteral("deNEEDLElm") << true;
        QTest::newRow("absent") << QStringLiteral("NEEDLES") << false;
    }

    void reads_across_chunks()
    {
        QFETCH(QString, needle);
        QFETCH(bool, found);
        QString text = filler(3 * C);
        text.replace(C - 3, 6, QStringLiteral("NEEDLE"));
        const TextSnapshot s(text);
        QVERIFY(s.chunk_count() > 1);
        QCOMPARE(s.contains(needle), text.contains(needle));
        QCOMPARE(s.contains(needle), found);
        QCOMPARE(s.mid(C - 10, 20), text.mid(C - 10, 20));
        QCOMPARE(s.at(C), text.at(C));
        QCOMPARE(s.count(u'N'), text.count(u'N'));
    }
};

QTEST_APPLESS_MAIN(TestTextStore)
#include "test_text_store.moc"
