// The preview widget offscreen: block geometry and looks (heights, margins,
// fonts, colours, rules, tables), and every GFM example laid out and painted.
#include "core/markdown/gfm_examples.h"
#include "platform/fonts.h"
#include "preview_view_helpers.h"

#include <QtTest>
#include <cmath>

using namespace lumen;
using namespace lumen::test;

// Renders Markdown through the preview widget and checks the resulting piece models against
// numbers worked out by hand. Most tests make a Shown, call show() and then read back
// piece_model(i), which holds a piece's texts, fills, frame, box and height. Qt Test pairs each
// method with the _data method of the same name, which supplies its rows, and runs initTestCase()
// first so that the fonts are registered before any layout. References into a model are read
// before the next show(). Positions are compared in pixels, so a change to a margin, font size or
// line height in the look must be matched here.
class TestPreviewViewLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_bundled_fonts(); }

    // One short line per block, so every height follows from the look alone.
    void block_heights_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QList<double>>("heights");
        // paragraph: 14 × 1.7 + 18 margin
        QTest::newRow("paragraph") << "Hello" << QList<double>{41.8};
        // 12 top + 32 × 1.3 + 8 padding + 1 rule + 14 bottom
        QTest::newRow("heading 1") << "# Title" << QList<double>{76.6};
        // 10 top + 24 × 1.3 + 8 padding + 1 rule + 14 bottom = 64.2; the two margins are the ones
        // margins_add_up_between_blocks() expects.
        QTest::newRow("heading 2") << "## Title" << QList<double>{64.2};
        QTest::newRow("heading 3") << "### Title" << QList<double>{48};
        // No rule from here down: the 16 px font gives a line of 16 × 1.3 = 20.8, which leaves 18
        // for the margins. Heading 6 works the same way with 13 px: 16.9 + 18 = 34.9.
        QTest::newRow("heading 4") << "#### Title" << QList<double>{38.8};
        QTest::newRow("heading 5") << "##### Title" << QList<double>{36.2};
        QTest::newRow("heading 6") << "###### Title" << QList<double>{34.9};
        // items: 14 × 1.6 + 6; the list end: 0.5 rem
        QTest::newRow("list") << "- a\n- b" << QList<double>{28.4, 28.4, 8};
        // 18 + two lines (the final line break leaves an empty one) × 13 × 1.6 + 18 + 20
        QTest::newRow("code block") << "```js\nx\n```" << QList<double>{97.6};
        // With no content there is still one line: 18 + 13 × 1.6 + 18 + 20 = 76.8.
        QTest::newRow("empty code block") << "```\n```" << QList<double>{76.8};
        // The blank line matters: "a" directly above "---" would be a setext heading. The rule
        // itself is 28 + 1 + 28 = 57.
        QTest::newRow("rule") << "a\n\n---" << QList<double>{41.8, 57};
        // border + 8 + 13 × 1.5 + 8 + cell border per row, the frame's bottom
        // border and 20 margin on the last
        QTest::newRow("table") << "| a | b |\n|---|---|\n| c | d |" << QList<double>{37.5, 57.5};
    }
    void block_heights()
    {
        QFETCH(QString, markdown);
        QFETCH(QList<double>, heights);
        Shown s;
        s.show(markdown);
        QList<double> got;
        // Lists are compared element by element with ==, without the tolerance QCOMPARE has for a
        // single double. Rounding to one decimal gives the same double as the literal in the row,
        // whatever error the sum picked up.
        for (int i = 0; i < s.view->piece_count(); ++i) got.append(std::round(s.view->piece_model(i).height * 10) / 10);
        QCOMPARE(got, heights);
    }

    // Text the renderer has left over at the end: the column's own size.
    void trailing_text_height()
    {
        // No widget here: the block is made by hand, compiled, and its only piece built directly,
        // so the test does not depend on Markdown that would leave such text over.
        PreviewBlock block;
        block.kind = BlockKind::TrailingText;
        block.content.text = "left over";
        const PreviewContent content = compile_preview({block});
        const PieceModel m = build_piece(content, content.pieces.front(),
                                         PreviewLook::make(Palette::for_mode(true), QFont()), 500);
        // One line of 22.4 plus 16 makes 38.4.
        QCOMPARE(m.height, 14 * 1.6 + 16);
        QCOMPARE(m.texts.front().layout->font().pixelSize(), 14);
    }

    // Margins are summed, not collapsed to the larger one as in CSS: a paragraph's 18 and a
    // heading's 10 leave 28, not 18.
    void margins_add_up_between_blocks()
    {
        Shown s;
        s.show("Some text\n\n## Heading\n\nMore\n\n---\n\n- item");
        // paragraph bottom 18 + heading top 10; heading bottom 14 + nothing;
        // paragraph 18 + rule 28; rule 28 + nothing
        const QList<double> gaps{28, 14, 46, 28};
        QCOMPARE(s.view->piece_count(), gaps.size() + 2); // the list's end is a piece of its own
        // Five blocks have four gaps, so i runs from 0 to 3. Stopping one piece early keeps the
        // list's end out of the measurement and the index inside gaps.
        for (int i = 0; i + 1 < s.view->piece_count() - 1; ++i)
            QCOMPARE(element(*s.view, i + 1).top() - element(*s.view, i).bottom(), gaps[i]);
    }

    void text_looks_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("pixel_size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("role");
        QTest::addColumn<double>("text_x");
        const int n = QFont::Normal;
        QTest::newRow("paragraph dark") << "p" << true << 14 << n << false << "body" << 0.0;
        QTest::newRow("paragraph light") << "p" << false << 14 << n << false << "body" << 0.0;
        QTest::newRow("heading 1") << "# h" << true << 32 << 700 << false << "heading" << 0.0;
        QTest::newRow("heading 2 light") << "## h" << false << 24 << 600 << false << "heading" << 0.0;
        QTest::newRow("heading 4") << "#### h" << true << 16 << 600 << false << "heading" << 0.0;
        QTest::newRow("heading 6") << "###### h" << true << 13 << 500 << false << "heading" << 0.0;
        // margin 6 + rule 2 + padding 18
        QTest::newRow("quote") << "> q" << true << 14 << n << true << "muted" << 26.0;
        QTest::newRow("quote light") << "> q" << false << 14 << n << true << "muted" << 26.0;
        // The heading's own look wins over the quote's: upright and in the heading colour, not
        // italic and muted.
        QTest::newRow("heading in quote") << "> # h" << true << 32 << 700 << false << "heading" << 0.0;
        // Each level below the first moves the text 20 px to the right, so the second level starts
        // at 20 and the third at 40.
        QTest::newRow("nested item") << "- a\n  - b" << true << 14 << n << false << "body" << 20.0;
        QTest::newRow("third level item") << "- a\n  - b\n    - c" << true << 14 << n << false << "body" << 40.0;
    }
    void text_looks()
    {
        QFETCH(QString, markdown);
        QFETCH(bool, dark);
        QFETCH(int, pixel_size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, role);
        QFETCH(double, text_x);
        Shown s;
        s.show(markdown, dark);
        const Palette p = Palette::for_mode(dark);
        // Rows name a role instead of a colour because the palette depends on the row's dark flag.
        const QMap<QString, QColor> roles{{"body", colour(p.body)}, {"heading", colour(p.heading)},
                                          {"muted", colour(p.muted)}};
        // The last text piece is the innermost one.
        int last = -1;
        // Only Text pieces count: a list closes with a piece of its own, so simply taking the last
        // piece would miss the item's text.
        for (int i = 0; i < s.view->piece_count(); ++i)
            if (s.view->document()->piece(i).piece.kind == PieceKind::Text) last = i;
        const PieceText &t = s.view->piece_model(last).texts.front();
        QCOMPARE(t.layout->font().pixelSize(), pixel_size);
        QCOMPARE(int(t.layout->font().weight()), weight);
        QCOMPARE(t.layout->font().italic(), italic);
        QCOMPARE(t.colour, roles[role]);
        QCOMPARE(t.origin.x(), text_x);
    }

    void quote_rule_and_heading_rule()
    {
        Shown s;
        s.show("> quoted\n\n# Title", false);
        const Palette p = Palette::for_mode(false);
        const PieceModel &quote = s.view->piece_model(0);
        QCOMPARE(quote.fills.size(), size_t(1));
        // The bar is as tall as the one line of text, 14 × 1.7 = 23.8, and leaves out the margin
        // below it.
        QCOMPARE(quote.fills[0].rect, QRectF(6, 0, 2, 23.8));
        QCOMPARE(quote.fills[0].colour, colour(p.quote_rule));
        const PieceModel &heading = s.view->piece_model(1);
        QCOMPARE(heading.fills.size(), size_t(1));
        // The rule is the lowest pixel row inside the heading's box, not something drawn under it,
        // and spans the whole column.
        QCOMPARE(heading.fills[0].rect.top(), heading.box.bottom() - 1);
        QCOMPARE(heading.fills[0].rect.width(), s.view->content_width());
        QCOMPARE(heading.fills[0].colour, colour(p.border));
    }

    void inline_styles_become_formats()
    {
        Shown s;
        // The emoji takes two UTF-16 units but four bytes: ranges must count units.
        s.show("\U0001F600 **b** *c* [d](https://x.org) `e` ~~f~~ <span>g</span>");
        const Palette p = Palette::for_mode(true);
        const PieceText &t = s.view->piece_model(0).texts.front();
        QCOMPARE(t.layout->text(), QString("\U0001F600 b c d  e  f g"));
        const QList<QTextLayout::FormatRange> f = t.layout->formats();
        // Five formats for six styled-looking spans: the span tags are dropped from the text and
        // "g" gets no format.
        QCOMPARE(f.size(), 5);
        QCOMPARE(f[0].start, 3);
        QCOMPARE(f[0].length, 1);
        QCOMPARE(f[0].format.fontWeight(), 700);
        QCOMPARE(f[0].format.foreground().color(), colour(p.body));
        QCOMPARE(f[1].start, 5);
        QVERIFY(f[1].format.fontItalic());
        QCOMPARE(f[2].format.foreground().color(), colour(p.accent));
        QVERIFY(f[2].format.fontUnderline());
        // Inline code is padded with a space on each side that belongs to its range. The emoji
        // fills units 0 and 1, b is at 3, c at 5, d at 7, so " e " covers 9 to 11 and its
        // background reaches past the letter.
        QCOMPARE(f[3].start, 9);
        QCOMPARE(f[3].length, 3);
        QCOMPARE(f[3].format.background().color(), colour(p.subtle));
        QVERIFY(f[4].format.fontStrikeOut());
        QCOMPARE(f[4].format.foreground().color(), colour(p.muted));
    }

    void hard_break_starts_a_line_soft_break_does_not()
    {
        Shown s;
        s.show("one\ntwo\n\nthree\\\nfour");
        QCOMPARE(s.view->piece_model(0).texts.front().layout->lineCount(), 1);
        QCOMPARE(s.view->piece_model(1).texts.front().layout->lineCount(), 2);
        // Two lines of 23.8 and a single bottom margin: 65.6. The break does not start a new
        // paragraph.
        QCOMPARE(s.view->piece_model(1).height, 2 * 14 * 1.7 + 18);
    }

    void table_columns_are_equal_and_aligned()
    {
        Shown s;
        s.show("| a | a much longer header cell | c |\n|:--|:-:|--:|\n| 1 | 2 | 3 |", false);
        const Palette p = Palette::for_mode(false);
        const double width = s.view->content_width();
        // The header and the body row are separate pieces, each with its own frame and cell texts,
        // and the column positions must agree between them.
        for (int row = 0; row < 2; ++row) {
            const PieceModel &m = s.view->piece_model(row);
            QCOMPARE(m.texts.size(), size_t(3));
            QVERIFY(m.frame);
            QCOMPARE(m.frame->colour, colour(p.border));
            QCOMPARE(m.frame->radius, 8.0);
            // In a column 376 px wide each text would get (376 - 76) / 3 = 100. The texts would
            // start at 13 (1 border + 12 padding), 138 and 263, and the last would end at 363,
            // leaving 12 padding and 1 border.
            const double text_width = m.texts[0].box.width();
            // 2 frame borders, 3 × 24 padding, 2 cell borders between
            QCOMPARE(text_width, (width - 2 - 72 - 2) / 3);
            for (int c = 0; c < 3; ++c) QCOMPARE(m.texts[size_t(c)].box.width(), text_width);
            QCOMPARE(m.texts[0].box.left(), 13.0);
            QCOMPARE(m.texts[1].box.left(), 13.0 + text_width + 12 + 1 + 12);
            QCOMPARE(m.texts[2].box.left(), 13.0 + 2 * (text_width + 25));
            QCOMPARE(m.texts[0].layout->textOption().alignment(), Qt::AlignLeft);
            QCOMPARE(m.texts[1].layout->textOption().alignment(), Qt::AlignHCenter);
            QCOMPARE(m.texts[2].layout->textOption().alignment(), Qt::AlignRight);
            QCOMPARE(int(m.texts[0].layout->font().weight()), row == 0 ? 600 : int(QFont::Normal));
            QCOMPARE(m.texts[0].layout->font().pixelSize(), 13);
            // Looked up by colour, not by index, so the check does not depend on how many other
            // fills the row has or on their order.
            const bool header_fill = std::any_of(m.fills.begin(), m.fills.end(), [&](const PieceFill &f) {
                return f.colour == colour(p.subtle);
            });
            QCOMPARE(header_fill, row == 0);
        }
    }

    void table_lays_out_only_the_columns_that_show()
    {
        Shown s;
        // A header and its delimiter row with 500 columns each; the padding alone, 500 × 24, takes
        // 12000 px.
        s.show("|" + QString("a|").repeated(500) + "\n|" + QString("-|").repeated(500));
        const PieceModel &m = s.view->piece_model(0);
        QVERIFY(!m.texts.empty());
        QVERIFY(m.texts.size() < 500);
        // Taking off 13, the border and left padding, goes from the text back to where its cell
        // starts.
        QVERIFY(m.texts.back().box.left() - 13 < s.view->content_width()); // its cell starts inside
    }

    // Every example of the GFM spec lays out and paints, in a wide column and
    // in one with no room at all.
    void every_spec_example_lays_out_and_paints_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 600;
        QTest::newRow("no room") << 40;
    }
    void every_spec_example_lays_out_and_paints()
    {
        QFETCH(int, width);
        const auto examples = test::load_spec_examples(LUMEN_TEST_DATA "/markdown/gfm-spec.txt");
        // Guards against a missing or cut-off data file, which would otherwise let the loop pass
        // with little or nothing checked.
        QVERIFY(examples.size() > 600);
        // One widget serves all the examples, so each document also replaces the one before it.
        Shown s(QSize(width, 300));
        QImage image(s.area.size(), QImage::Format_RGB32);
        for (const test::SpecExample &e : examples) {
            s.show(QString::fromUtf8(e.markdown));
            double bottom = 0;
            for (int i = 0; i < s.view->piece_count(); ++i) {
                const auto [content, p] = s.view->document()->piece(i);
                const PreviewContent &c = *content;
                // The range means different things by kind: a table row's end counts entries in
                // cells, while for other pieces begin and end are byte offsets into the UTF-8
                // text.
                if (p.kind == PieceKind::TableRow) QVERIFY(p.end <= c.cells.size());
                else QVERIFY(p.begin <= p.end && p.end <= quint32(c.text.size()));
                QVERIFY(s.view->piece_model(i).height >= 0);
                bottom = s.view->piece_top(i) + s.view->piece_height(i);
            }
            // After the loop bottom belongs to the last piece, or is 0 for an example without
            // pieces. A failure prints the example's number.
            QVERIFY2(bottom <= s.view->height(), qPrintable(QString::number(e.number)));
            // The pixels are not compared; the step is there to run the paint code on every
            // example.
            s.area.render(&image);
        }
    }
};

// The class is declared in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestPreviewViewLayout)
#include "test_preview_view_layout.moc"
