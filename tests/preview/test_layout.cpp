// The preview's column without widgets: where each piece sits, what an
// edit's splice keeps, where the view's anchor lands when heights change,
// and which pieces two renders share.
#include "preview/layout.h"
#include "preview/sectioned_render.h"

#include <QtTest>

using namespace lumen;

namespace {

// Pieces of the given heights, measured.
PreviewLayout column(const std::vector<double> &heights)
{
    PreviewLayout l;
    l.assign(int(heights.size()));
    for (size_t i = 0; i < heights.size(); ++i) l.measure(int(i), heights[i]);
    l.sum_tops();
    return l;
}

QString describe(const PreviewLayout &l)
{
    QStringList out;
    for (int i = 0; i < l.size(); ++i)
        out << QStringLiteral("%1@%2%3").arg(l.height(i)).arg(l.top(i)).arg(l.exact(i) ? "" : "?");
    return out.join(' ') + QStringLiteral(" | %1").arg(l.bottom());
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void piece_at_finds_the_piece_under_a_place_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("piece");
        QTest::newRow("above the column") << -5.0 << 0;
        QTest::newRow("first top") << 0.0 << 0;
        QTest::newRow("inside the first") << 9.5 << 0;
        QTest::newRow("a top belongs to its own piece") << 10.0 << 1;
        QTest::newRow("past a piece of height 0") << 30.0 << 3;
        QTest::newRow("the bottom") << 35.0 << 4;
        QTest::newRow("below the column") << 99.0 << 4;
    }

    void piece_at_finds_the_piece_under_a_place()
    {
        QFETCH(double, y);
        QFETCH(int, piece);
        const PreviewLayout l = column({10, 20, 0, 5});
        QCOMPARE(l.piece_at(y), piece);
    }

    // The view keeps its piece on screen when heights change above or in it.
    void an_anchor_follows_its_piece()
    {
        PreviewLayout l = column({10, 20, 30});
        const PreviewLayout::Anchor a = l.anchor_at(15);
        QCOMPARE(a.index, 1);
        QCOMPARE(a.offset, 5.0);
        QVERIFY(l.measure(0, 40));
        QVERIFY(!l.measure(2, 30));
        l.sum_tops(0);
        QCOMPARE(l.y_of(a), 45.0);
        // Past the end: the bottom and how far below it.
        const PreviewLayout::Anchor end = l.anchor_at(100 + 3);
        QCOMPARE(end.index, 3);
        QCOMPARE(l.y_of(end), 103.0);
    }

    void a_splice_keeps_what_it_can_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("gone");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("expected");
        // The replaced pieces keep their heights as guesses, unmeasured;
        // more of them start at 0; the rest are untouched.
        QTest::newRow("in place") << 1 << 1 << 1 << "10@0 20@10? 30@30 | 60";
        QTest::newRow("one more") << 1 << 1 << 2 << "10@0 20@10? 0@30? 30@30 | 60";
        QTest::newRow("one fewer") << 0 << 2 << 1 << "10@0? 30@10 | 40";
        QTest::newRow("all gone") << 0 << 3 << 0 << " | 0";
        QTest::newRow("inserted at the end") << 3 << 0 << 1 << "10@0 20@10 30@30 0@60? | 60";
    }

    void a_splice_keeps_what_it_can()
    {
        QFETCH(int, at);
        QFETCH(int, gone);
        QFETCH(int, added);
        QFETCH(QString, expected);
        PreviewLayout l = column({10, 20, 30});
        l.splice(at, gone, added);
        l.sum_tops(at);
        QCOMPARE(describe(l), expected);
    }

    // Which pieces a new render shares with the shown one, by the parts
    // its sections kept and then by key.
    void unchanged_ends_count_the_shared_pieces_data()
    {
        QTest::addColumn<QByteArray>("edit"); // replaces "middle"
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("suffix");
        QTest::newRow("nothing changed") << QByteArray("middle") << 6 << 0;
        QTest::newRow("a word") << QByteArray("centre") << 3 << 2;
        QTest::newRow("a new paragraph") << QByteArray("mid\n\ndle") << 3 << 2;
        QTest::newRow("a new section") << QByteArray("mid\n\n# New\n\ndle") << 3 << 2;
    }

    void unchanged_ends_count_the_shared_pieces()
    {
        QFETCH(QByteArray, edit);
        QFETCH(int, prefix);
        QFETCH(int, suffix);
        const QByteArray text = "# One\n\nfirst\n\n# Two\n\nmiddle\n\n# Three\n\nlast\n";
        SectionedRender render;
        const Palette p = Palette::for_mode(true);
        const PreviewDocument before = *render.render({1, QString::fromUtf8(text), std::nullopt}, p);
        QByteArray changed = text;
        changed.replace("middle", edit);
        const PreviewDocument after = *render.render({2, QString::fromUtf8(changed), std::nullopt}, p);
        const auto [got_prefix, got_suffix] = unchanged_ends(before, after);
        QCOMPARE(int(got_prefix), prefix);
        QCOMPARE(int(got_suffix), suffix);
        QVERIFY(got_prefix + got_suffix <= size_t(std::min(before.piece_count(), after.piece_count())));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "test_layout.moc"
