// Source lines and preview pieces: where a line of the source shows, and
// which line a place in the preview came from, over a document with gaps
// between blocks, a list's spacer, a fenced code block and a table; whole,
// and in parts compiled on their own whose lines the document shifts.
#include "core/markdown/blocks.h"
#include "preview/source_lines.h"

#include <QtTest>

using namespace lumen;

namespace {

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

// Whole, or cut before lines 6, 9 and 15 into parts of their own.
PreviewDocument document(bool parts)
{
    const Palette palette = Palette::for_mode(true);
    if (!parts) return PreviewDocument::whole(compile_preview(render_preview(QByteArray(DOCUMENT))), palette);
    const QList<QByteArray> lines = QByteArray(DOCUMENT).split('\n');
    std::vector<PreviewPart> out;
    const int starts[] = {1, 6, 9, 15, int(lines.size())};
    for (int i = 0; i + 1 < int(std::size(starts)); ++i) {
        QByteArray text;
        for (int l = starts[i]; l < starts[i + 1]; ++l) text += lines[l - 1] + '\n';
        out.push_back({std::make_shared<const PreviewContent>(compile_preview(render_preview(text))),
                       starts[i] - 1});
    }
    return PreviewDocument(std::move(out), palette);
}


} // namespace

class TestPreviewLines : public QObject {
    Q_OBJECT
private slots:
    // The other tables rest on these piece indices and lines. If the parser starts to cut pieces
    // differently, this test tells that apart from a wrong mapping between lines and places.
    void the_pieces_are_as_assumed_data()
    {
        QTest::addColumn<bool>("parts");
        QTest::newRow("whole") << false;
        QTest::newRow("in parts") << true;
    }
    void the_pieces_are_as_assumed()
    {
        QFETCH(bool, parts);
        const PreviewDocument d = document(parts);
        QCOMPARE(d.parts().size(), size_t(parts ? 4 : 1));
        QList<int> kinds;
        for (int i = 0; i < d.piece_count(); ++i) kinds << int(d.piece(i).piece.kind);
        QCOMPARE(d.piece(3).piece.first_line, 7);
        QCOMPARE(d.piece(3).piece.last_line, 8);
        QCOMPARE(kinds, (QList<int>{int(PieceKind::Text), int(PieceKind::Text), int(PieceKind::Text),
                                    int(PieceKind::Text), int(PieceKind::ListEnd), int(PieceKind::Code),
                                    int(PieceKind::TableRow), int(PieceKind::TableRow)}));
    }

    void place_of_line_data()
    {
        QTest::addColumn<bool>("parts");
        QTest::addColumn<double>("line");
        QTest::addColumn<int>("piece");
        QTest::addColumn<double>("fraction");
        for (const bool parts : {false, true}) {
            // Fills the first column and returns the row, so the lines below stream just the
            // remaining columns. The suffix keeps the row names of the two passes apart.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", name, parts ? " (in parts)" : "") << parts;
            };
            row("first line") << 1.0 << 0 << 0.0;
            row("blank line: the next block's top") << 2.0 << 1 << 0.0;
            row("half into a two-line paragraph's first line") << 3.5 << 1 << 0.25;
            row("its second line") << 4.0 << 1 << 0.5;
            row("second list item") << 7.0 << 3 << 0.0;
            // The parser counts the blank line after a list into its last item.
            row("blank line after the list") << 8.0 << 3 << 0.5;
            row("opening fence") << 9.0 << 5 << 0.0;
            row("second code line") << 11.0 << 5 << 1.0 / 3;
            row("delimiter row: the next row") << 16.0 << 7 << 0.0;
            row("past the end") << 40.0 << 7 << 1.0;
        }
    }
    void place_of_line()
    {
        QFETCH(bool, parts);
        QFETCH(double, line);
        QFETCH(int, piece);
        QFETCH(double, fraction);
        // Qualified, since the test slot of the same name hides the free function inside this
        // class.
        const PiecePlace place = lumen::place_of_line(document(parts), line);
        QCOMPARE(place.piece, piece);
        // An absolute tolerance, because QCOMPARE compares doubles relative to their size, which
        // leaves no leeway where 0.0 is expected.
        QVERIFY2(std::abs(place.fraction - fraction) < 1e-9, qPrintable(QString::number(place.fraction)));
    }

    void line_of_place_data()
    {
        QTest::addColumn<bool>("parts");
        QTest::addColumn<int>("piece");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("line");
        for (const bool parts : {false, true}) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", name, parts ? " (in parts)" : "") << parts;
            };
            row("heading") << 0 << 0.0 << 1.0;
            row("half a paragraph") << 1 << 0.5 << 4.0;
            row("a list's spacer: the end of the item before") << 4 << 0.3 << 9.0;
            row("a third into the code") << 5 << 1.0 / 3 << 11.0;
            row("table row") << 7 << 0.0 << 17.0;
        }
    }
    void line_of_place()
    {
        QFETCH(bool, parts);
        QFETCH(int, piece);
        QFETCH(double, fraction);
        QFETCH(double, line);
        QCOMPARE(lumen::line_of_place(document(parts), {piece, fraction}), line);
    }

    // With no pieces there is no index to give, so the place is piece -1, while the way back still
    // yields a usable line, the first.
    void empty_content()
    {
        const PreviewDocument d;
        QCOMPARE(lumen::place_of_line(d, 3).piece, -1);
        QCOMPARE(lumen::line_of_place(d, {0, 0}), 1.0);
    }
};

QTEST_MAIN(TestPreviewLines)
#include "test_source_lines.moc"
