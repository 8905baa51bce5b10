// Source lines and preview pieces: where a line of the source shows, and
// which line a place in the preview came from, over a document with gaps
// between blocks, a list's spacer, a fenced code block and a table.
#include "core/markdown/preview.h"
#include "view/preview_lines.h"

#include <QtTest>

using namespace lumen;

namespace {

// The numbers on the right are the 1-based source lines the tests below are written in, so a line
// added or removed here shifts the expected values after it.
const char *const DOCUMENT = "# Title\n"      // 1
                             "\n"             // 2
                             "para line a\n"  // 3
                             "para line b\n"  // 4
                             "\n"             // 5
                             "- one\n"        // 6
                             "- two\n"        // 7
                             "\n"             // 8
                             "```\n"          // 9
                             "c1\n"           // 10
                             "c2\n"           // 11
                             "c3\n"           // 12
                             "```\n"          // 13
                             "\n"             // 14
                             "| a | b |\n"    // 15
                             "|---|---|\n"    // 16
                             "| c | d |\n";   // 17

// Compiles afresh for each call; the same palette goes to both steps.
PreviewContent content()
{
    const Palette palette = Palette::for_mode(true);
    return compile_preview(render_preview(QByteArray(DOCUMENT), palette), palette);
}

} // namespace

class TestPreviewLines : public QObject {
    Q_OBJECT
private slots:
    void the_pieces_are_as_assumed()
    {
        const PreviewContent c = content();
        // The piece numbers used below follow from this list: 0 is the heading, 1 the paragraph, 2
        // and 3 the items, 4 the list's end, 5 the code, 6 and 7 the table's two rows.
        QList<int> kinds;
        for (const Piece &p : c.pieces) kinds << int(p.kind);
        QCOMPARE(c.pieces[3].first_line, 7);
        QCOMPARE(c.pieces[3].last_line, 8);
        QCOMPARE(kinds, (QList<int>{int(PieceKind::Text), int(PieceKind::Text), int(PieceKind::Text),
                                    int(PieceKind::Text), int(PieceKind::ListEnd), int(PieceKind::Code),
                                    int(PieceKind::TableRow), int(PieceKind::TableRow)}));
    }

    void place_of_line_data()
    {
        QTest::addColumn<double>("line");
        QTest::addColumn<int>("piece");
        QTest::addColumn<double>("fraction");
        QTest::newRow("first line") << 1.0 << 0 << 0.0;
        QTest::newRow("blank line: the next block's top") << 2.0 << 1 << 0.0;
        QTest::newRow("half into a two-line paragraph's first line") << 3.5 << 1 << 0.25;
        QTest::newRow("its second line") << 4.0 << 1 << 0.5;
        QTest::newRow("second list item") << 7.0 << 3 << 0.0;
        // The parser counts the blank line after a list into its last item.
        QTest::newRow("blank line after the list") << 8.0 << 3 << 0.5;
        QTest::newRow("opening fence") << 9.0 << 5 << 0.0;
        QTest::newRow("second code line") << 11.0 << 5 << 1.0 / 3;
        QTest::newRow("delimiter row: the next row") << 16.0 << 7 << 0.0;
        QTest::newRow("past the end") << 40.0 << 7 << 1.0;
    }
    void place_of_line()
    {
        QFETCH(double, line);
        QFETCH(int, piece);
        QFETCH(double, fraction);
        // The qualifier is needed, since the slot of the same name hides the free function here.
        const PiecePlace place = lumen::place_of_line(content(), line);
        QCOMPARE(place.piece, piece);
        // Thirds have no exact double, hence the tolerance.
        QVERIFY2(std::abs(place.fraction - fraction) < 1e-9, qPrintable(QString::number(place.fraction)));
    }

    void line_of_place_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("line");
        QTest::newRow("heading") << 0 << 0.0 << 1.0;
        QTest::newRow("half a paragraph") << 1 << 0.5 << 4.0;
        QTest::newRow("a list's spacer: the end of the item before") << 4 << 0.3 << 9.0;
        // The inverse of the row above: 10 + 1/3 × 3 = 11.
        QTest::newRow("a third into the code") << 5 << 1.0 / 3 << 11.0;
        QTest::newRow("table row") << 7 << 0.0 << 17.0;
    }
    void line_of_place()
    {
        QFETCH(int, piece);
        QFETCH(double, fraction);
        QFETCH(double, line);
        // QCOMPARE compares doubles with a relative tolerance, which absorbs the rounding of a
        // third.
        QCOMPARE(lumen::line_of_place(content(), {piece, fraction}), line);
    }

    void empty_content()
    {
        const PreviewContent c;
        QCOMPARE(lumen::place_of_line(c, 3).piece, -1);
        QCOMPARE(lumen::line_of_place(c, {0, 0}), 1.0);
    }
};

QTEST_MAIN(TestPreviewLines)
#include "test_preview_lines.moc"
