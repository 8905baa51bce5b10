// The preview widget offscreen: block geometry and looks, the piece cache,
// scroll stability across edits, and the render thread's latest-wins rule.
#include "support/shown_preview.h"
#include "core/markdown/gfm_examples.h"
#include "core/markdown/preview_style.h"
#include "core/text_edits.h"
#include "platform/fonts.h"
#include "view/colors.h"
#include "support/fakes.h"
#include "view/preview_view.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <mutex>

using namespace lumen;

namespace {

struct Shown : test::ShownPreview {
    using ShownPreview::ShownPreview;
    // Top of piece `i` in the viewport.
    double screen_top(int i) { return view->piece_top(i) - bar()->value(); }
};

QColor colour(const Hsla &c) { return to_qcolor(c); }

// Where each piece's element starts and ends, margins excluded.
QRectF element(PreviewView &v, int i)
{
    // A model's box is measured from its piece's own top, so the piece's place in the view has to
    // be added.
    return v.piece_model(i).box.translated(0, v.piece_top(i));
}

// Gives "word 0", "word 1" and so on, each a block of its own, so while these stay short, piece i
// is paragraph i.
QString paragraphs(int count, const QString &word)
{
    QString out;
    for (int i = 0; i < count; ++i) out += QStringLiteral("%1 %2\n\n").arg(word).arg(i);
    return out;
}

// A piece's byte range counts within its own part's text, not the whole document's, so it must be
// read through the content that came with it. The bytes are copied, which keeps them valid after
// the next render replaces the document.
QByteArray piece_bytes(const PreviewView &v, int i)
{
    const PieceRef r = v.document()->piece(i);
    const std::string_view bytes = r.content->bytes(r.piece.begin, r.piece.end);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The first match wins, so callers look for texts that occur once. Gives -1 when there is none.
int find_text_piece(PreviewView &v, const QByteArray &text)
{
    for (int i = 0; i < v.piece_count(); ++i)
        if (v.document()->piece(i).piece.kind == PieceKind::Text && piece_bytes(v, i) == text) return i;
    return -1;
}

} // namespace

class TestPreviewView : public QObject {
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
        // The same sum as above with 10 on top: 10 + 24 × 1.3 + 8 + 1 + 14.
        QTest::newRow("heading 2") << "## Title" << QList<double>{64.2};
        QTest::newRow("heading 3") << "### Title" << QList<double>{48};
        QTest::newRow("heading 4") << "#### Title" << QList<double>{38.8};
        QTest::newRow("heading 5") << "##### Title" << QList<double>{36.2};
        QTest::newRow("heading 6") << "###### Title" << QList<double>{34.9};
        // items: 14 × 1.6 + 6; the list end: 0.5 rem
        QTest::newRow("list") << "- a\n- b" << QList<double>{28.4, 28.4, 8};
        // 18 + two lines (the final line break leaves an empty one) × 13 × 1.6 + 18 + 20
        QTest::newRow("code block") << "```js\nx\n```" << QList<double>{97.6};
        // An empty block still has the height of one line: 18 + 13 × 1.6 + 18 + 20.
        QTest::newRow("empty code block") << "```\n```" << QList<double>{76.8};
        // The rule is one pixel with 28 above and 28 below.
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
        // Rounded to tenths, since products such as 14 × 1.7 are not exact in doubles and the
        // lists above give one decimal.
        for (int i = 0; i < s.view->piece_count(); ++i) got.append(std::round(s.view->piece_model(i).height * 10) / 10);
        QCOMPARE(got, heights);
    }

    // Text the renderer has left over at the end: the column's own size.
    void trailing_text_height()
    {
        PreviewBlock block;
        block.kind = BlockKind::TrailingText;
        block.content.text = "left over";
        // The block is made by hand and compiled directly, with no Markdown source and no widget,
        // so build_piece() is tested alone in a column 500 wide.
        const PreviewContent content = compile_preview({block}, Palette::for_mode(true));
        const PieceModel m = build_piece(content, content.pieces.front(),
                                         PreviewLook::make(Palette::for_mode(true), QFont()), 500);
        // One line of 22.4 plus 16.
        QCOMPARE(m.height, 14 * 1.6 + 16);
        QCOMPARE(m.texts.front().layout->font().pixelSize(), 14);
    }

    void margins_add_up_between_blocks()
    {
        Shown s;
        // Margins are summed and not collapsed: between the paragraph and the heading lie 18 + 10
        // = 28, where the larger of the two would be 18.
        s.show("Some text\n\n## Heading\n\nMore\n\n---\n\n- item");
        // paragraph bottom 18 + heading top 10; heading bottom 14 + nothing;
        // paragraph 18 + rule 28; rule 28 + nothing
        const QList<double> gaps{28, 14, 46, 28};
        QCOMPARE(s.view->piece_count(), gaps.size() + 2); // the list's end is a piece of its own
        // Stops one pair early, leaving out the gap between the item and the list's end, which has
        // no element to measure. With six pieces, i runs from 0 to 3.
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
        // Named and not given as a colour, because the colour behind a role differs between dark
        // and light.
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
        QTest::newRow("heading in quote") << "> # h" << true << 32 << 700 << false << "heading" << 0.0;
        // Each level of nesting moves the text 20 to the right; the outermost has none.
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
        // A role missing from this map would give an invalid colour, and the comparison below
        // would fail.
        const QMap<QString, QColor> roles{{"body", colour(p.body)}, {"heading", colour(p.heading)},
                                          {"muted", colour(p.muted)}};
        // The last text piece is the innermost one.
        int last = -1;
        for (int i = 0; i < s.view->piece_count(); ++i)
            if (s.view->document()->piece(i).piece.kind == PieceKind::Text) last = i;
        // Any text in front of the innermost one, such as the parent items, is skipped, so a row
        // checks just one look.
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
        // The rule starts after the margin of 6, is 2 wide and covers one line, 14 × 1.7 = 23.8,
        // but not the 18 of margin below.
        QCOMPARE(quote.fills[0].rect, QRectF(6, 0, 2, 23.8));
        QCOMPARE(quote.fills[0].colour, colour(p.quote_rule));
        const PieceModel &heading = s.view->piece_model(1);
        QCOMPARE(heading.fills.size(), size_t(1));
        // The rule is the last pixel row of the box, below the padding, and runs the full width of
        // the column, however short the title.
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
        // Inline code gets a space on either side, which is why there are two spaces around "e".
        QCOMPARE(t.layout->text(), QString("\U0001F600 b c d  e  f g"));
        const QList<QTextLayout::FormatRange> f = t.layout->formats();
        // Five for the styled words; the inline HTML tags vanish and leave no format behind.
        QCOMPARE(f.size(), 5);
        // The emoji is units 0 and 1 and the space is 2, so "b" is at 3. Counted in bytes it would
        // be at 5.
        QCOMPARE(f[0].start, 3);
        QCOMPARE(f[0].length, 1);
        QCOMPARE(f[0].format.fontWeight(), 700);
        QCOMPARE(f[0].format.foreground().color(), colour(p.body));
        QCOMPARE(f[1].start, 5);
        QVERIFY(f[1].format.fontItalic());
        QCOMPARE(f[2].format.foreground().color(), colour(p.accent));
        QVERIFY(f[2].format.fontUnderline());
        QCOMPARE(f[3].start, 9);
        // The padding spaces are part of the code's range, 9 to 11, so the background reaches past
        // the letter on both sides.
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
        // Two lines of 23.8 and one margin: the break starts a new line, not a new paragraph.
        QCOMPARE(s.view->piece_model(1).height, 2 * 14 * 1.7 + 18);
    }

    void table_columns_are_equal_and_aligned()
    {
        Shown s;
        // The long cell in the middle would widen its column if the text had a say in the widths.
        s.show("| a | a much longer header cell | c |\n|:--|:-:|--:|\n| 1 | 2 | 3 |", false);
        const Palette p = Palette::for_mode(false);
        const double width = s.view->content_width();
        for (int row = 0; row < 2; ++row) {
            const PieceModel &m = s.view->piece_model(row);
            QCOMPARE(m.texts.size(), size_t(3));
            QVERIFY(m.frame);
            QCOMPARE(m.frame->colour, colour(p.border));
            QCOMPARE(m.frame->radius, 8.0);
            const double text_width = m.texts[0].box.width();
            // 2 frame borders, 3 × 24 padding, 2 cell borders between
            QCOMPARE(text_width, (width - 2 - 72 - 2) / 3);
            for (int c = 0; c < 3; ++c) QCOMPARE(m.texts[size_t(c)].box.width(), text_width);
            // One pixel of frame and 12 of padding.
            QCOMPARE(m.texts[0].box.left(), 13.0);
            QCOMPARE(m.texts[1].box.left(), 13.0 + text_width + 12 + 1 + 12);
            // From one cell's text to the next is the text width plus 25: padding 12, border 1,
            // padding 12.
            QCOMPARE(m.texts[2].box.left(), 13.0 + 2 * (text_width + 25));
            QCOMPARE(m.texts[0].layout->textOption().alignment(), Qt::AlignLeft);
            QCOMPARE(m.texts[1].layout->textOption().alignment(), Qt::AlignHCenter);
            QCOMPARE(m.texts[2].layout->textOption().alignment(), Qt::AlignRight);
            QCOMPARE(int(m.texts[0].layout->font().weight()), row == 0 ? 600 : int(QFont::Normal));
            QCOMPARE(m.texts[0].layout->font().pixelSize(), 13);
            // The subtle ground marks the header row, so it has to be present in row 0 and missing
            // from row 1.
            const bool header_fill = std::any_of(m.fills.begin(), m.fills.end(), [&](const PieceFill &f) {
                return f.colour == colour(p.subtle);
            });
            QCOMPARE(header_fill, row == 0);
        }
    }

    void long_code_block_is_cut_without_losing_lines()
    {
        Shown s;
        QString code = "```\n";
        for (int i = 0; i < 2000; ++i) code += QStringLiteral("line %1\n").arg(i);
        s.show(code + "```\n");
        const int n = s.view->piece_count();
        // At least three runs, so that piece 1, looked at below, has a cut on both sides.
        QVERIFY(n >= 3);
        int lines = 0;
        double height = 0;
        QStringList texts;
        for (int i = 0; i < n; ++i) {
            const PieceModel &m = s.view->piece_model(i);
            lines += m.texts.front().layout->lineCount();
            // Taken from the models, because piece_height() may still be an estimate for pieces
            // out of view.
            height += m.height;
            texts.append(m.texts.front().layout->text());
        }
        // 2000 lines and the empty one after the final line break
        QCOMPARE(lines, 2001);
        // The padding and the margin count once for the whole block, not once for each run.
        QCOMPARE(height, 18 + 2001 * 13 * 1.6 + 18 + 20);
        // The line break at a cut is in neither run, so joining with one separator for each cut
        // brings the count back to 2000.
        QCOMPARE(texts.join(QChar(QChar::LineSeparator)).count(QChar(QChar::LineSeparator)), 2000);
        // Only the ends are rounded; inner cuts are straight.
        QCOMPARE(s.view->piece_model(0).fills.front().rect.top(), 0.0);
        // The fill of an inner run reaches past its piece at the top and bottom, which puts its
        // corners outside the part that shows.
        QVERIFY(s.view->piece_model(1).fills.front().rect.top() < 0);
        QVERIFY(s.view->piece_model(1).fills.front().rect.bottom() > s.view->piece_model(1).box.bottom());
    }

    void long_text_is_cut_and_keeps_its_looks()
    {
        Shown s;
        QString words;
        for (int i = 0; words.size() < 10000; ++i) words += QStringLiteral("word%1 ").arg(i);
        // A bold run long enough to cross the first cut.
        const QString markdown =
            "> " + words.left(300) + "**" + words.mid(300, 8800).trimmed() + "** " + words.mid(9100);
        // The bold text runs from about 300 to 9100, so it has an end in the first and the last
        // part of the paragraph and none near the cuts between.
        s.show(markdown);
        const int n = s.view->piece_count();
        QVERIFY(n >= 3);
        QString joined;
        double height = 0;
        int lines = 0;
        for (int i = 0; i < n; ++i) {
            const PieceModel &m = s.view->piece_model(i);
            const QTextLayout &layout = *m.texts.front().layout;
            joined += layout.text();
            height += m.height;
            lines += layout.lineCount();
            QVERIFY(layout.font().italic());
            QCOMPARE(m.fills.front().rect.height(), m.box.height()); // the quote rule runs through
            // Nothing may stand between two runs, so the lines go on at the same distance: no
            // space above any run, and the paragraph's 18 below the last one alone.
            QCOMPARE(m.box.top(), 0.0);
            QCOMPARE(m.height - m.box.height(), i + 1 == n ? 18.0 : 0.0);
        }
        // One part, so its text can be compared with the joined runs as a whole.
        QCOMPARE(s.view->document()->parts().size(), size_t(1));
        // Unlike code, a paragraph loses no character at a cut: the space there stays with one of
        // the runs.
        QCOMPARE(joined, QString::fromUtf8(s.view->document()->parts().front().content->text));
        // The cuts add no height: the sum is that of the lines and one margin.
        QCOMPARE(height, lines * 14 * 1.7 + 18);
        // Weight 700 is the mark of bold text, as in the inline styles above.
        const auto bold = [&](int i) {
            for (const QTextLayout::FormatRange &r : s.view->piece_model(i).texts.front().layout->formats())
                if (r.format.fontWeight() == 700) return true;
            return false;
        };
        // A style that is open at a cut has to be applied again in the run after it.
        QVERIFY(bold(0) && bold(1));
    }

    void cuts_after_an_edit_stay_where_they_were_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("paragraph") << int(BlockKind::Paragraph) << QByteArray(" ");
        QTest::newRow("code block") << int(BlockKind::CodeBlock) << QByteArray("\n");
    }
    void cuts_after_an_edit_stay_where_they_were()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, separator);
        PreviewBlock block;
        block.kind = BlockKind(kind);
        QByteArray text;
        // About 200 kB of distinct words, so two pieces with the same content cannot be mistaken
        // for each other.
        for (int i = 0; text.size() < 200000; ++i) text += "word" + QByteArray::number(i) + separator;
        block.content.text = text;
        const Palette palette = Palette::for_mode(true);
        const std::vector<Piece> before = compile_preview({block}, palette).pieces;
        // Enough pieces for the edit to have several untouched ones on both sides.
        QVERIFY(before.size() > 10);
        // An edit in the middle changes the piece it falls in, nothing else.
        block.content.text.insert(100000, "inserted ");
        const std::vector<Piece> after = compile_preview({block}, palette).pieces;
        // The edited piece may be split or joined, so the count may move by one.
        QVERIFY(qAbs(qsizetype(after.size()) - qsizetype(before.size())) <= 1);
        // Pieces are matched from both ends, as the widget does.
        size_t prefix = 0, suffix = 0;
        while (prefix < after.size() && after[prefix].key == before[prefix].key) ++prefix;
        // Counted from the back, since the numbers of the pieces after the edit can shift when
        // their count changes.
        auto from_end = [](const std::vector<Piece> &v, size_t i) { return v[v.size() - 1 - i].key; };
        while (suffix < after.size() - prefix && from_end(after, suffix) == from_end(before, suffix)) ++suffix;
        // The pieces that neither end could match. The nine inserted bytes move everything behind
        // them, so matching from the back works only if a key does not depend on where its piece
        // lies in the text.
        const size_t changed = after.size() - prefix - suffix;
        // Two when the edit falls on the word or line that placed a cut.
        QVERIFY(changed >= 1 && changed <= 2);
        // Without this, cuts that had moved all the way to one end could not be told from a short
        // document.
        QVERIFY(prefix > 5 && suffix > 5);
    }

    void table_lays_out_only_the_columns_that_show()
    {
        Shown s;
        // A header and its delimiter row, 500 columns wide, far more than the column can hold.
        s.show("|" + QString("a|").repeated(500) + "\n|" + QString("-|").repeated(500));
        const PieceModel &m = s.view->piece_model(0);
        QVERIFY(!m.texts.empty());
        QVERIFY(m.texts.size() < 500);
        // Taking away 13, the frame and the padding, gives the left edge of the cell itself.
        QVERIFY(m.texts.back().box.left() - 13 < s.view->content_width()); // its cell starts inside
    }

    // Long blocks are cut into runs that cover every byte once, never inside
    // a UTF-8 sequence; only a line break where two runs meet is left out.
    void runs_cover_the_text_data()
    {
        QTest::addColumn<QString>("markdown");
        // No spaces to cut at and three bytes to each character, so a cut at a fixed byte count
        // would often fall inside one.
        QTest::newRow("cjk without spaces") << QString("漢字").repeated(8000);
        QTest::newRow("emoji without spaces") << QString("😀").repeated(6000);
        QTest::newRow("hard breaks") << QString("a line of text\\\n").repeated(2000);
        QTest::newRow("one long code line") << "```\n" + QString("x = 1; ").repeated(5000) + "\n```";
        QTest::newRow("blank code lines") << "```\n" + QString("\n").repeated(20000) + "```";
        QTest::newRow("styled words") << QString("**bold** _it_ `code` [l](u) ").repeated(2000);
    }
    void runs_cover_the_text()
    {
        QFETCH(QString, markdown);
        Shown s;
        s.show(markdown);
        QCOMPARE(s.view->document()->parts().size(), size_t(1));
        // With a single part, the pieces of its content and those of the view have the same
        // numbers, and the loop below relies on it.
        const PreviewContent &c = *s.view->document()->parts().front().content;
        QVERIFY(c.pieces.size() > 1);
        const QByteArray &text = c.text; // one block
        // The end of the run before, which is where the next one has to start.
        qsizetype at = 0;
        QString shown;
        for (int i = 0; i < s.view->piece_count(); ++i) {
            const Piece &p = c.pieces[size_t(i)];
            // A gap of one byte is allowed if that byte is a line break; it is put back into the
            // joined text. Any other gap or overlap fails in the other branch.
            if (p.begin == at + 1) {
                QCOMPARE(text[at], '\n');
                shown += QChar(QChar::LineSeparator);
            } else {
                QCOMPARE(qsizetype(p.begin), at);
            }
            // Bytes of the form 10xxxxxx continue a UTF-8 sequence. In 漢, E6 BC A2, a run may
            // start at E6, but BC & C0 is 80.
            QVERIFY((static_cast<unsigned char>(text[p.begin]) & 0xC0) != 0x80);
            at = p.end;
            shown += s.view->piece_model(i).texts.front().layout->text();
        }
        // The last run must reach the end of the text, which the check at each start cannot show.
        QCOMPARE(at, text.size());
        QCOMPARE(shown, QString::fromUtf8(text).replace('\n', QChar(QChar::LineSeparator)));
    }

    void edit_relays_only_the_changed_piece()
    {
        // Tall enough for the whole document, so every piece is in view from the start.
        Shown s(QSize(600, 2000));
        s.show("# Title\n\nfirst\n\nsecond **bold**\n\n- a\n- b");
        // The addresses stand for the layouts: one that is unchanged later means the model was
        // kept. They are compared but never read through, as the edited piece's model may be gone.
        QList<const PieceModel *> before;
        for (int i = 0; i < s.view->piece_count(); ++i) before.append(&s.view->piece_model(i));
        // The edit brings in a style the document did not use before.
        const QString edited = "# Title\n\nfirst, ~~edited~~\n\nsecond **bold**\n\n- a\n- b";
        s.show(edited);
        QCOMPARE(s.view->piece_count(), before.size());
        // Piece 1 is the edited paragraph. The rest must keep their models even though a new style
        // joined the document.
        for (int i = 0; i < s.view->piece_count(); ++i)
            if (i != 1) QCOMPARE(&s.view->piece_model(i), before[i]);
        QCOMPARE(s.view->piece_model(1).texts.front().layout->text(), QString("first, edited"));
        // The appearance is part of every layout's key.
        s.show(edited, false);
        // The heading's text did not change, so a cache that looked at the text alone would still
        // show the dark colour.
        QCOMPARE(s.view->piece_model(0).texts.front().colour, colour(Palette::for_mode(false).heading));
    }

    void far_pieces_are_estimated_then_laid_out_in_view()
    {
        Shown s;
        s.show(paragraphs(3000, "word"));
        QVERIFY(s.view->piece_laid_out(0));
        // Laying out 3000 pieces for one screen would be wasted work; those far below have an
        // estimated height until they come into view.
        QVERIFY(!s.view->piece_laid_out(2999));
        // The view has 32 of padding above and below, 64 in all, and piece_top() already includes
        // the upper 32. The sum is rounded up, so the last piece is not cut.
        QCOMPARE(s.view->height(), int(std::ceil(64 + s.view->piece_top(2999) - 32 + s.view->piece_height(2999))));
        s.bar()->setValue(s.bar()->maximum());
        QVERIFY(s.view->piece_laid_out(2999));
        // Replacing estimates by real heights changes the view's height, and the bar has to stay
        // at the end through that.
        QCOMPARE(s.bar()->value(), s.bar()->maximum());
        QCOMPARE(s.view->piece_height(2999), 41.8);
    }

    void scroll_position_kept_across_edits()
    {
        Shown s;
        const QString doc = paragraphs(400, "para");
        s.show(doc);
        s.bar()->setValue(5000);
        // The first piece whose top is not above the viewport. Unlike one that is cut off, it is
        // wholly below the edge.
        const int shown = [&] {
            for (int i = 0; i < s.view->piece_count(); ++i)
                if (s.screen_top(i) >= 0) return i;
            return -1;
        }();
        QVERIFY(shown > 0);
        // The piece's number will change, so it is found again by its text.
        const QByteArray text = piece_bytes(*s.view, shown);
        const double top = s.screen_top(shown);

        // An edit above the view: what was on screen stays where it was.
        const QString longer =
            "# A new heading\n\n" + paragraphs(5, "long paragraph text that wraps over the line ") + doc;
        s.show(longer);
        const int moved = find_text_piece(*s.view, text);
        QVERIFY(moved > shown);
        // The bar moves in whole pixels while heights have fractions, so half a pixel of drift is
        // the best that can be asked for.
        QVERIFY(qAbs(s.screen_top(moved) - top) <= 0.5);

        // An edit in view keeps the scroll offset.
        const int value = s.bar()->value();
        QString edited = longer;
        edited.replace(QString::fromUtf8(text), QString::fromUtf8(text) + " and more words");
        s.show(edited);
        // Here the exact value is expected, since nothing above the viewport changed its height.
        QCOMPARE(s.bar()->value(), value);
    }

    // Sections an edit did not touch keep their layouts, however far it
    // moved them, and the view stays on what it showed.
    void an_edit_keeps_the_layouts_of_untouched_sections()
    {
        Shown s;
        QString doc;
        for (int i = 0; i < 300; ++i) doc += QStringLiteral("# Section %1\n\nwords of section %1\n\n").arg(i);
        s.show(doc);
        // A part for every heading is what lets the sections be kept one by one.
        QVERIFY(s.view->document()->parts().size() >= 300);
        const int last = s.view->piece_count() - 1;
        // A visit to the end gets the last piece laid out; going back to the middle leaves layouts
        // at the top, in the middle and at the end, with gaps between.
        s.bar()->setValue(s.bar()->maximum());
        QVERIFY(s.view->piece_laid_out(last));
        s.bar()->setValue(s.bar()->maximum() / 2);
        // One past the topmost piece, which may be partly scrolled out.
        const int shown = s.view->top_piece().first + 1;
        const QByteArray text = piece_bytes(*s.view, shown);
        const double top = s.screen_top(shown);
        const int line = s.view->document()->piece(shown).piece.first_line;
        QVERIFY(s.view->piece_laid_out(0) && s.view->piece_laid_out(shown));
        // Never in view so far, so this one still has an estimate.
        QVERIFY(!s.view->piece_laid_out(last - 100));

        // Two paragraphs, four lines, in the third section.
        QString edited = doc;
        // The line break in the search text keeps it from matching sections 30 to 39.
        edited.insert(edited.indexOf("# Section 3\n"), "an added paragraph\n\nand another\n\n");
        s.show(edited);
        const int moved = find_text_piece(*s.view, text);
        QCOMPARE(moved, shown + 2);
        // The piece itself is untouched, but the line it reports must follow the four lines added
        // above it.
        QCOMPARE(s.view->document()->piece(moved).piece.first_line, line + 4);
        QVERIFY(qAbs(s.screen_top(moved) - top) <= 0.5);
        QVERIFY(s.view->piece_laid_out(0));
        QVERIFY(s.view->piece_laid_out(last + 2));
        // Its counterpart: an edit must not cause layouts for sections nobody has looked at.
        QVERIFY(!s.view->piece_laid_out(last + 2 - 100));
        QCOMPARE(piece_bytes(*s.view, last + 2), QByteArray("words of section 299"));
    }

    // An edit that keeps the number of pieces starts from the old height of
    // the piece it changed; on screen, the layout corrects it, and what
    // follows moves by exactly the difference.
    void an_edit_in_place_moves_what_follows_by_its_new_height_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("taller") << QString("more words ").repeated(80);
        QTest::newRow("shorter") << QStringLiteral("x");
    }

    void an_edit_in_place_moves_what_follows_by_its_new_height()
    {
        QFETCH(QString, replacement);
        Shown s;
        // Paragraph 1 gets enough words to wrap over several lines, so it can both grow and
        // shrink. The line break keeps "para 10" and its like out of the replacement.
        const QString doc = paragraphs(40, "para").replace("para 1\n", QString("long words ").repeated(40) + "\n");
        s.show(doc);
        const int n = s.view->piece_count();
        const double old_height = s.view->piece_height(1);
        // The bottom of the last piece stands for the height of the whole document.
        const double old_bottom = s.view->piece_top(n - 1) + s.view->piece_height(n - 1);
        s.show(QString(doc).replace(QString("long words ").repeated(40), replacement));
        QCOMPARE(s.view->piece_count(), n);
        QVERIFY(s.view->piece_laid_out(1));
        // The change of the one piece that was edited. Zero would mean that the old height was
        // never corrected.
        const double grown = s.view->piece_height(1) - old_height;
        QVERIFY(grown != 0);
        // Each piece must start where the one before it ends, with neither a gap nor an overlap
        // left by the correction.
        for (int i = 0; i + 1 < n; ++i)
            QVERIFY(qAbs(s.view->piece_top(i + 1) - (s.view->piece_top(i) + s.view->piece_height(i))) < 0.01);
        // The end moved by the same amount, so no other height changed on the way.
        QVERIFY(qAbs(s.view->piece_top(n - 1) + s.view->piece_height(n - 1) - (old_bottom + grown)) < 0.01);
    }

    // What is on screen after edits matches a fresh paint of the whole view:
    // the partial repaints after a render leave nothing stale behind.
    void screen_matches_a_full_paint_after_edits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("scroll");
        const QString doc = paragraphs(60, "para");
        const QString words = QString("more words ").repeated(40);
        // The trailing line break in the search text makes this paragraph 3 alone, not 30 to 39.
        const QString grown = QString(doc).replace("para 3\n", "para 3 " + words + "\n");
        QTest::newRow("paragraph in view grows") << doc << grown << 0;
        QTest::newRow("paragraph in view shrinks") << grown << doc << 0;
        QTest::newRow("same height in view") << doc << QString(doc).replace("para 3\n", "para x\n") << 0;
        QTest::newRow("edit above the view") << doc << "# New\n\n" + doc << 900;
        QTest::newRow("edit below the view") << doc << doc + "\n\nnew end" << 0;
        // The text is the same both times; the test switches to the light look for this row by its
        // name.
        QTest::newRow("appearance") << doc << doc << 300;
        // Shorter than the view: the widget keeps its size, nothing else repaints.
        const QString few = paragraphs(3, "para");
        const QString few_grown = QString(few).replace("para 0\n", "para 0 " + words + "\n");
        QTest::newRow("short document grows") << few << few_grown << 0;
    }
    void screen_matches_a_full_paint_after_edits()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, scroll);
        Shown s;
        // What is on screen can be read back only once the window has really been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&s.area));
        s.show(before);
        s.bar()->setValue(scroll);
        // Lets the paints for the first state finish, so the second show() has old pixels to leave
        // behind.
        QCoreApplication::processEvents();
        s.show(after, QTest::currentDataTag() != QByteArray("appearance"));
        QCoreApplication::processEvents();
        // Reads what the repaints so far have put into the window, whereas grab() further down
        // paints the whole widget anew.
        const QImage screen =
            s.area.screen()->grabWindow(s.area.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Both go to one pixel format, so the comparison is about colours and not about how they
        // are stored.
        const QImage fresh = s.area.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), fresh.size());
        QVERIFY(screen == fresh);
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
        QVERIFY(examples.size() > 600);
        // One view takes all the examples in turn, so each is laid out over whatever the one
        // before it left in the cache.
        Shown s(QSize(width, 300));
        QImage image(s.area.size(), QImage::Format_RGB32);
        for (const test::SpecExample &e : examples) {
            s.show(QString::fromUtf8(e.markdown));
            double bottom = 0;
            for (int i = 0; i < s.view->piece_count(); ++i) {
                const auto [content, p] = s.view->document()->piece(i);
                const PreviewContent &c = *content;
                // A table row's range counts cells, while that of the other kinds counts bytes of
                // the text.
                if (p.kind == PieceKind::TableRow) QVERIFY(p.end <= c.cells.size());
                else QVERIFY(p.begin <= p.end && p.end <= quint32(c.text.size()));
                // The model is asked for each piece, in view or not, so every one is really laid
                // out. A column with no room must not give a negative height.
                QVERIFY(s.view->piece_model(i).height >= 0);
                bottom = s.view->piece_top(i) + s.view->piece_height(i);
            }
            // After the loop this is the end of the last piece. The number names the example that
            // failed.
            QVERIFY2(bottom <= s.view->height(), qPrintable(QString::number(e.number)));
            // The picture is not looked at; painting has only to come through without failing.
            s.area.render(&image);
        }
    }

    // The render thread keeps its own copy of the text and is handed the
    // edits since the text it holds; a way the journal does not cover, or
    // edits that do not fit, get the whole text. Every result equals a whole
    // render of the text it names.
    void edits_reach_the_render_thread_instead_of_the_text_data()
    {
        QTest::addColumn<bool>("lie"); // the source once hands edits that do not fit
        QTest::newRow("edits that fit") << false;
        QTest::newRow("edits that do not fit") << true;
    }

    void edits_reach_the_render_thread_instead_of_the_text()
    {
        QFETCH(bool, lie);
        QString text;
        for (int i = 0; i < 30; ++i) text += QStringLiteral("# Part %1\n\nSome *text* \U0001F600 here.\n\n").arg(i);
        quint64 revision = 1;
        EditJournal journal;
        bool lying = false;
        // The revisions the renderer said it holds, one entry for each time it asked for text.
        QList<quint64> bases;
        int whole = 0;
        PreviewRenderer renderer;
        QList<QByteArray> delivered;
        connect(&renderer, &PreviewRenderer::finished, this, [&](std::shared_ptr<const PreviewDocument> d) {
            QByteArray all; // the parts' texts one after the other, as a whole compile has them
            for (const PreviewPart &part : d->parts()) all += part.content->text;
            delivered.append(all);
        });
        // Answers with one of two things: the edits since the revision the renderer holds, or,
        // with no edits given, the whole text. Whole answers are counted.
        const PreviewRenderer::TextSource source = [&](quint64 base) -> PreviewRenderer::Input {
            bases.append(base);
            // The edit starts five places past the end, so it cannot be applied. The flag is
            // cleared in the same step, so the renderer's next question gets an honest answer.
            if (std::exchange(lying, false)) return {revision, {}, std::vector<TextEdit>{{text.size() + 5, 0, "x"}}};
            if (auto edits = journal.between(base, revision)) return {revision, {}, std::move(edits)};
            ++whole;
            return {revision, text, std::nullopt};
        };
        // The text and the journal have to change together, one revision for each edit. The
        // journal takes the edit last because it is moved from there.
        const auto edit = [&](TextEdit e) {
            text.replace(e.from, e.removed, e.added);
            journal.record(revision, revision + 1, std::move(e));
            ++revision;
        };
        const Palette p = Palette::for_mode(true);
        const auto expect = [&] {
            // The renderer is given the source and not the text, so it decides itself what to ask
            // for. flush() waits until the result is delivered.
            renderer.request(source, p);
            renderer.flush();
            QVERIFY(!delivered.isEmpty());
            // Edits that went in at a wrong place would show here, as the comparison is with a
            // compile of the full text.
            QCOMPARE(delivered.last(), compile_preview(render_preview(text.toUtf8(), p), p).text);
        };
        expect();
        // Nothing is held at first, so the first render needs the whole text.
        QCOMPARE(whole, 1);
        edit({text.indexOf("text"), 0, "new "});
        expect();
        const qsizetype second = text.indexOf("# Part 2\n");
        edit({second, 0, "\n\n# Inserted\n"});
        // Positions are in UTF-16 units, two for the emoji, while the preview's text is UTF-8. The
        // search starts at the place of the first edit, so this one lies behind it.
        edit({text.indexOf("\U0001F600", second), 2, "\u00e9"}); // two edits for one render
        lying = lie;
        expect();
        // Two edits back is the revision rendered last. After edits that did not fit, the renderer
        // gives up its copy and asks once more from 0.
        QCOMPARE(bases.last(), lie ? quint64(0) : revision - 2);
        QCOMPARE(whole, lie ? 2 : 1);
        // A change that left no edit: the journal has a gap.
        text.prepend("x");
        ++revision;
        // The journal cannot lead from the old revision to the new one, so the whole text is sent
        // in either row.
        expect();
        QCOMPARE(whole, lie ? 3 : 2);
        edit({text.size(), 0, "\n---\n"});
        expect();
        // The whole text sent before became the new copy, so edits are enough again.
        QCOMPARE(bases.last(), revision - 1);
        QCOMPARE(whole, lie ? 3 : 2);
    }

    void newest_request_wins()
    {
        // Starts empty, so the first render blocks in the worker until the test lets it go, and
        // the requests after it have to wait.
        QSemaphore gate;
        std::mutex mutex;
        QStringList started;
        PreviewRenderer renderer([&](const QString &text, const Palette &p) {
            {
                // The list is written on the render thread. The lock ends before the wait below,
                // so it is not held while the render is blocked.
                std::lock_guard lock(mutex);
                started.append(text);
            }
            if (text == "first") gate.acquire();
            return PreviewRenderer::render(text, p);
        });
        QList<QByteArray> delivered;
        connect(&renderer, &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) { delivered.append(d->parts().front().content->text); });
        const Palette p = Palette::for_mode(true);
        renderer.request("first", p);
        renderer.request("second", p);
        // A waiting render asks for its text when it starts: edits made
        // while it waited are in it.
        QString live = "third";
        // Takes the place of "second", which is still waiting and so never starts.
        renderer.request([&](quint64) { return PreviewRenderer::Input{0, live, std::nullopt}; }, p);
        live = "fourth";
        QVERIFY(renderer.busy());
        gate.release();
        renderer.flush();
        // Two renders for three requests, and the text read was the one at the start of the
        // render, not at the request.
        QCOMPARE(started, (QStringList{"first", "fourth"}));
        // The first render ran to its end, but a newer request was there by then, so its result is
        // not shown.
        QCOMPARE(delivered, QList<QByteArray>{"fourth"});
        QVERIFY(!renderer.busy());
    }

    // Typing faster than the document renders: the render that waited
    // starts once the text has been still for a while, not at once. Time is
    // virtual: a 200 ms render, keys every 10 ms, a 100 ms quiet period.
    void a_superseded_render_waits_for_a_pause()
    {
        test::FakeTimers timers;
        QSemaphore gate;
        // Noted on the UI thread: a render asks for its text when it starts.
        QStringList events;
        // Wraps a text in a source that notes when it is asked, which is the moment a render
        // begins.
        auto text = [&](const QString &t) {
            return [&events, t](quint64) {
                events << "start " + t;
                return PreviewRenderer::Input{0, t, std::nullopt};
            };
        };
        PreviewRenderer renderer(
            [&](const QString &t, const Palette &p) {
                // Holds every render until the test lets it end, so its length is what the virtual
                // clock says.
                gate.acquire();
                return PreviewRenderer::render(t, p);
            },
            nullptr, &timers, [&] { return timers.now(); });
        connect(&renderer, &PreviewRenderer::finished, this,
                [&](std::shared_ptr<const PreviewDocument> d) {
                    events << "shown " + QString::fromUtf8(d->parts().front().content->text);
                });
        // A failing check leaves early: let a held render end so the
        // renderer can be destroyed.
        const auto unblock = qScopeGuard([&] { gate.release(2); });
        const Palette p = Palette::for_mode(true);
        renderer.request(text("a"), p);
        renderer.request(text("ab"), p);
        QCOMPARE(events, QStringList{"start a"});
        // The clock moves while the render is held, which makes it a 200 ms render; the length of
        // the quiet period builds on that.
        timers.advance(200);
        gate.release();
        // The first render ends, superseded: its result is dropped and the
        // quiet period begins.
        QTRY_COMPARE(timers.pending(), 1);
        QVERIFY(renderer.busy());
        // 300 ms of typing, three times the quiet period: each key has to start the wait over, or
        // a render would begin in the middle.
        for (int i = 0; i < 30; ++i) {
            renderer.request(text("abc"), p);
            timers.advance(10);
        }
        QCOMPARE(events, QStringList{"start a"});
        // The loop moved the clock 10 ms on after its last request, so those count towards the 99.
        timers.advance(99 - 10); // 99 ms after the last key
        QCOMPARE(events, QStringList{"start a"});
        timers.advance(1);
        // "ab" was replaced while it waited and is never read.
        QCOMPARE(events, (QStringList{"start a", "start abc"}));
        gate.release();
        // The result of "a" is missing from the list: it was dropped when its render ended.
        QTRY_COMPARE(events, (QStringList{"start a", "start abc", "shown abc"}));
        QVERIFY(!renderer.busy());
    }

    void hidden_preview_renders_when_shown()
    {
        QScrollArea area;
        auto *view = new PreviewView;
        // The scroll area takes ownership of the view.
        area.setWidget(view);
        QSignalSpy rendered(view, &PreviewView::rendered);
        view->show_document("# Later", Palette::for_mode(true));
        // The request is kept but no render starts, as nobody could see the result.
        QVERIFY(!view->renderer().busy());
        // Becoming visible is what starts the render, with no second call to show_document().
        area.show();
        QVERIFY(rendered.wait());
        QCOMPARE(view->document()->parts().front().content->text, QByteArray("Later"));
    }
};

QTEST_MAIN(TestPreviewView)
#include "test_preview_view.moc"
