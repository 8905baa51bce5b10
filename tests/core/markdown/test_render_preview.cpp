// render_preview: Markdown in, preview blocks out. Each row names the
// Markdown and the blocks expected; colours are palette roles, the same in
// both appearance modes.
#include "core/markdown/blocks.h"

#include <QtTest>
#include <functional>

using namespace lumen;

namespace {

using Blocks = std::vector<PreviewBlock>;
using Expected = std::function<Blocks()>;

// --- expected values -------------------------------------------------------

StyledSpan span(qsizetype start, qsizetype end, RunStyle style) { return {start, end, std::move(style)}; }

// Sets the italic flag and nothing else, so it can be laid over another style without changing its
// colour or weight.
RunStyle em()
{
    RunStyle s;
    s.italic = true;
    return s;
}
// Sets a colour as well as a weight. That shows when styles nest: strong text inside a link or a
// strikethrough is expected in the Body colour.
RunStyle strong()
{
    RunStyle s;
    s.colour = ColourRole::Body;
    s.font_weight = 700;
    return s;
}
// The line is one pixel thick and names no colour of its own, while the text is muted.
RunStyle strike()
{
    RunStyle s;
    s.colour = ColourRole::Muted;
    s.strikethrough = Strikethrough{1, std::nullopt};
    return s;
}
// The label's look only; the destination is kept apart from the style and is added by linked().
RunStyle link()
{
    RunStyle s;
    s.colour = ColourRole::Accent;
    s.underline = Underline{1, std::nullopt, false};
    return s;
}
RunStyle code()
{
    RunStyle s;
    s.background = ColourRole::Subtle;
    return s;
}

// Fields not set here, such as level, depth and in_quote, keep the defaults of PreviewBlock, so
// the final comparison in blocks() expects the renderer to leave them at those values too.
PreviewBlock block(BlockKind kind, QByteArray text = {}, std::vector<StyledSpan> spans = {})
{
    PreviewBlock b;
    b.kind = kind;
    b.content = {std::move(text), std::move(spans)};
    return b;
}
PreviewBlock para(QByteArray text, std::vector<StyledSpan> spans = {})
{
    return block(BlockKind::Paragraph, std::move(text), std::move(spans));
}
// The block's text with a link over bytes [start, end).
PreviewBlock linked(PreviewBlock b, qsizetype start, qsizetype end, QByteArray destination)
{
    b.content.links.push_back({start, end, std::move(destination)});
    return b;
}
// Builds a paragraph only, because a heading inside a quote is expected as a plain heading block
// without the quote flag.
PreviewBlock quoted(QByteArray text)
{
    PreviewBlock b = para(std::move(text));
    b.in_quote = true;
    return b;
}
PreviewBlock heading(int level, QByteArray text, std::vector<StyledSpan> spans = {})
{
    PreviewBlock b = block(BlockKind::Heading, std::move(text), std::move(spans));
    b.level = level;
    return b;
}
// Depth starts at 1 for an outer list. The marker is part of the text, so callers write it
// themselves, as in "3. a" or bullet + "a".
PreviewBlock item(int depth, QByteArray text, std::vector<StyledSpan> spans = {})
{
    PreviewBlock b = block(BlockKind::ListItem, std::move(text), std::move(spans));
    b.depth = depth;
    return b;
}
PreviewBlock list_end() { return block(BlockKind::ListEnd); }
PreviewBlock code_block(QByteArray text) { return block(BlockKind::CodeBlock, std::move(text)); }
PreviewBlock rule() { return block(BlockKind::Rule); }

StyledText cell(QByteArray text, std::vector<StyledSpan> spans = {}) { return {std::move(text), std::move(spans)}; }

// Four bytes long, three for the sign in UTF-8 and one for the space, so the words of a bullet
// item start at byte 4 in the spans.
const QByteArray bullet = "\xE2\x80\xA2 ";

// --- readable failure output ---------------------------------------------

QByteArray describe(const std::optional<ColourRole> &c)
{
    return c ? "role " + QByteArray::number(int(*c)) : "-";
}

// An unset weight prints as 0, and other unset values as "-" or not at all. Links are not printed,
// so two texts that differ only in their links read the same here.
QByteArray describe(const StyledText &t)
{
    QByteArray out = '"' + t.text + '"';
    for (const StyledSpan &s : t.spans) {
        const RunStyle &r = s.style;
        out += " [" + QByteArray::number(s.start) + ',' + QByteArray::number(s.end) + " colour " + describe(r.colour)
            + " weight " + QByteArray::number(r.font_weight.value_or(0)) + " italic "
            + (r.italic ? QByteArray::number(*r.italic) : "-") + " bg " + describe(r.background);
        if (r.underline)
            out += " underline " + QByteArray::number(r.underline->thickness_px) + ' '
                + describe(r.underline->colour) + (r.underline->wavy ? " wavy" : "");
        if (r.strikethrough)
            out += " strike " + QByteArray::number(r.strikethrough->thickness_px) + ' '
                + describe(r.strikethrough->colour);
        out += ']';
    }
    return out;
}

QByteArray describe(const Blocks &blocks)
{
    // Indexed by the numeric value of BlockKind, so the names must stand in the order of the enum,
    // and a new kind needs a name here and in describe_lines. Otherwise blocks get wrong names or
    // the read runs past the array.
    static const char *kinds[] = {"paragraph", "heading", "item", "list-end", "code", "rule", "table", "trailing"};
    QByteArray out;
    for (const PreviewBlock &b : blocks) {
        out += kinds[int(b.kind)];
        if (b.in_quote) out += " quote";
        if (b.level) out += " level " + QByteArray::number(b.level);
        if (b.depth) out += " depth " + QByteArray::number(b.depth);
        out += ' ' + describe(b.content);
        for (TableAlignment a : b.alignments) out += " align " + QByteArray::number(int(a));
        for (const TableRow &row : b.rows) {
            out += row.header ? "\n  head:" : "\n  row:";
            for (const StyledText &c : row.cells) out += ' ' + describe(c);
        }
        out += '\n';
    }
    return out;
}

// The blocks with their source lines cleared, for rows that check content.
Blocks without_lines(Blocks blocks)
{
    // The blocks were taken by value, so clearing them here does not touch the caller's. Expected
    // blocks are built without line numbers, and source_lines() checks those separately.
    for (PreviewBlock &b : blocks) {
        b.first_line = b.last_line = 0;
        for (TableRow &row : b.rows) row.line = 0;
    }
    return blocks;
}

// "kind first-last" per block, a table's row lines after a colon.
QByteArray describe_lines(const Blocks &blocks)
{
    static const char *kinds[] = {"p", "h", "item", "end", "code", "rule", "table", "trailing"};
    QByteArray out;
    for (const PreviewBlock &b : blocks) {
        if (!out.isEmpty()) out += ", ";
        out += kinds[int(b.kind)];
        // A list end is printed by name alone, as it stands for no text of its own in the source.
        if (b.kind != BlockKind::ListEnd)
            out += ' ' + QByteArray::number(b.first_line) + '-' + QByteArray::number(b.last_line);
        for (const TableRow &row : b.rows) out += ':' + QByteArray::number(row.line);
    }
    return out;
}

} // namespace

// Lets Qt Test keep the std::function in a data column. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Expected)

class TestRenderPreview : public QObject {
    Q_OBJECT
private slots:
    void blocks_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<Expected>("expected");
        // The expected blocks are passed as a function, so they are built when the row runs and
        // not when the table is filled.
        auto row = [](const char *name, QByteArray md, Expected e) { QTest::newRow(name) << md << e; };

        row("empty document", "", [] { return Blocks{}; });
        row("blank lines only", "\n\n  \n", [] { return Blocks{}; });
        row("paragraph", "Hello world\n", [] { return Blocks{para("Hello world")}; });
        row("two paragraphs", "a\n\nb", [] { return Blocks{para("a"), para("b")}; });
        row("heading 1", "# Title\n", [] { return Blocks{heading(1, "Title")}; });
        row("heading 6 with emphasis", "###### six *x*", [] {
            return Blocks{heading(6, "six x", {span(4, 5, em())})};
        });
        // The blank heading leaves no block at all, not one with empty text.
        row("empty heading emits nothing", "#\n\nb", [] { return Blocks{para("b")}; });
        row("setext heading", "Title\n---\n", [] { return Blocks{heading(2, "Title")}; });
        row("rule after blank line", "a\n\n---\n", [] { return Blocks{para("a"), rule()}; });
        row("soft break is a space", "a\nb", [] { return Blocks{para("a b")}; });
        row("hard break by spaces", "a  \nb", [] { return Blocks{para("a\nb")}; });
        row("hard break by backslash", "a\\\nb", [] { return Blocks{para("a\nb")}; });
        row("emphasis", "*a* b", [] { return Blocks{para("a b", {span(0, 1, em())})}; });
        row("strong", "x **b**", [] { return Blocks{para("x b", {span(2, 3, strong())})}; });
        row("strong and emphasis merge", "***a***", [] {
            RunStyle s = strong();
            s.italic = true;
            return Blocks{para("a", {span(0, 1, s)})};
        });
        // Spans lie side by side and do not overlap: "a " is bytes 0 to 2 with the strike alone,
        // and "b" is 2 to 3 with both styles merged into one.
        row("strikethrough with strong inside", "~~a **b**~~", [] {
            RunStyle inner = strike();
            inner.colour = ColourRole::Body; // the strong entry is innermost
            inner.font_weight = 700;
            return Blocks{para("a b", {span(0, 2, strike()), span(2, 3, inner)})};
        });
        row("link shows its label only", "see [site](https://example.com \"t\")", [] {
            return Blocks{linked(para("see site", {span(4, 8, link())}), 4, 8, "https://example.com")};
        });
        // Here the link is innermost, so its accent colour wins over that of strong, while the
        // weight of 700 remains. The next row turns the nesting round and gets the Body colour,
        // with the underline kept.
        row("link inside strong", "**[a](u)**", [] {
            RunStyle s = link();
            s.font_weight = 700;
            return Blocks{linked(para("a", {span(0, 1, s)}), 0, 1, "u")};
        });
        row("strong inside link", "[**a**](u)", [] {
            RunStyle s = link();
            s.colour = ColourRole::Body;
            s.font_weight = 700;
            return Blocks{linked(para("a", {span(0, 1, s)}), 0, 1, "u")};
        });
        // One space is added on each side of the code, inside the span: the text is "a", a space,
        // " b ", a space, "c", and the background covers bytes 2 to 5.
        row("inline code is padded inside its background", "a `b` c", [] {
            return Blocks{para("a  b  c", {span(2, 5, code())})};
        });
        row("inline code inside emphasis", "*`x`*", [] {
            RunStyle s = code();
            s.italic = true;
            return Blocks{para(" x ", {span(0, 3, s)})};
        });
        // The first letter takes two bytes, the second two and the euro sign three. With a space
        // after each of the first two, the last begins at 2 + 1 + 2 + 1 = 6 and ends at 9.
        row("multi-byte text: byte offsets", "*\xC3\xA9* \xC3\xBC **\xE2\x82\xAC**", [] {
            return Blocks{para("\xC3\xA9 \xC3\xBC \xE2\x82\xAC", {span(0, 2, em()), span(6, 9, strong())})};
        });
        row("image shows its alt text plainly", "![logo](logo.png)", [] { return Blocks{para("logo")}; });
        row("raw HTML block hidden", "<div>\nhidden\n</div>\n\nshown", [] { return Blocks{para("shown")}; });
        row("inline HTML tags vanish", "a <span>b</span> c", [] { return Blocks{para("a b c")}; });
        // The blank line before the closing fence belongs to the code, hence two line breaks at
        // the end.
        row("fenced code keeps its final line break", "```rust\nfn x() {}\n\n```\n", [] {
            return Blocks{code_block("fn x() {}\n\n")};
        });
        row("indented code", "    x\n    y\n", [] { return Blocks{code_block("x\ny\n")}; });
        row("empty fenced code", "```\n```\n", [] { return Blocks{code_block("")}; });
        row("bullet list", "- a\n- b\n", [] {
            return Blocks{item(1, bullet + "a"), item(1, bullet + "b"), list_end()};
        });
        row("ordered list from 3", "3. a\n4. b\n", [] {
            return Blocks{item(1, "3. a"), item(1, "4. b"), list_end()};
        });
        row("ordered list from 0", "0. a\n1. b\n", [] {
            return Blocks{item(1, "0. a"), item(1, "1. b"), list_end()};
        });
        row("list item with styles", "- **a** b\n", [] {
            return Blocks{item(1, bullet + "a b", {span(4, 5, strong())}), list_end()};
        });
        // The outer item's block goes out before the inner list begins, and each list closes with
        // its own end block. The item "d" is then back at depth 1.
        row("nested list keeps the parent's words", "- a\n  1. b\n  2. c\n- d\n", [] {
            return Blocks{item(1, bullet + "a"), item(2, "1. b"), item(2, "2. c"), list_end(),
                          item(1, bullet + "d"), list_end()};
        });
        // In a loose list the words are paragraphs of their own, so the marker stands alone in an
        // item block and the text follows as a separate paragraph.
        row("loose list keeps its markers", "- a\n\n- b\n", [] {
            return Blocks{item(1, bullet), para("a"), item(1, bullet), para("b"), list_end()};
        });
        row("code block first in an item keeps the marker before it", "- ```\n  x\n  ```\n", [] {
            return Blocks{item(1, bullet), code_block("x\n"), list_end()};
        });
        row("rule in an item", "- ***\n", [] { return Blocks{item(1, bullet), rule(), list_end()}; });
        row("heading in an item", "- # H\n", [] {
            return Blocks{item(1, bullet), heading(1, "H"), list_end()};
        });
        row("task-list brackets stay text", "- [ ] todo\n", [] {
            return Blocks{item(1, bullet + "[ ] todo"), list_end()};
        });
        row("block quote", "> a\n> b\n", [] { return Blocks{quoted("a b")}; });
        // The quote flag must survive the end of the inner quote, so that "c" still has it, and
        // must be gone for "d".
        row("outer quote keeps its look after an inner one", "> a\n>\n> > b\n>\n> c\n\nd", [] {
            return Blocks{quoted("a"), quoted("b"), quoted("c"), para("d")};
        });
        row("heading in a quote is an ordinary heading", "> # H\n> p\n", [] {
            return Blocks{heading(1, "H"), quoted("p")};
        });
        row("table with alignments and styles", "| l | c | r | n |\n|:--|:-:|--:|---|\n| *a* | b | c |\n",
            [] {
                PreviewBlock t = block(BlockKind::Table);
                t.alignments = {TableAlignment::Left, TableAlignment::Center, TableAlignment::Right,
                                TableAlignment::None};
                // The body row has three cells under four columns; the missing one is filled with
                // an empty cell, so both rows are equally wide.
                t.rows = {TableRow{true, {cell("l"), cell("c"), cell("r"), cell("n")}},
                          TableRow{false, {cell("a", {span(0, 1, em())}), cell("b"), cell("c"), cell("")}}};
                return Blocks{t};
            });
        row("table with a header only", "| a |\n|---|\n", [] {
            PreviewBlock t = block(BlockKind::Table);
            t.alignments = {TableAlignment::None};
            t.rows = {TableRow{true, {cell("a")}}};
            return Blocks{t};
        });
        // The size is given because the NUL would otherwise end the string after "a". The expected
        // literal is split before "b", since b is a hex digit and would be read as part of the
        // escape.
        row("NUL becomes U+FFFD", QByteArray("a\0b", 3), [] { return Blocks{para("a\xEF\xBF\xBD" "b")}; });
        row("invalid UTF-8 becomes U+FFFD", "a\xFF" "b", [] { return Blocks{para("a\xEF\xBF\xBD" "b")}; });
        // No carriage return may reach the output. The two spaces before one still make a hard
        // break after "line", while the plain line end after "para" becomes a space.
        row("CRLF line ends", "# T\r\n\r\npara\r\nline  \r\nx\r\n\r\n```\r\nc\r\n```\r\n", [] {
            return Blocks{heading(1, "T"), para("para line\nx"), code_block("c\n")};
        });
        row("unclosed emphasis stays text", "*a **b", [] { return Blocks{para("*a **b")}; });
    }

    void blocks()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(Expected, expected);
        const Blocks actual = without_lines(render_preview(markdown));
        const Blocks want = expected();
        // The descriptions are compared first so that a failure shows both sides in readable form;
        // the comparison after it can still catch differences that describe() does not print.
        QCOMPARE(describe(actual), describe(want));
        QVERIFY(actual == want);
    }

    // Where each block came from in the source, for scrolling the editor and
    // the preview together.
    void source_lines_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("expected");
        auto row = [](const char *name, QByteArray md, QByteArray e) { QTest::newRow(name) << md << e; };
        row("paragraphs", "a\nb\n\n\nc\n", "p 1-2, p 5-5");
        row("no final line break", "a\n\nb", "p 1-1, p 3-3");
        row("CRLF", "# T\r\n\r\npara\r\nx\r\n", "h 1-1, p 3-4");
        // The underline counts as part of the heading, so two lines of title and the dashes give 1
        // to 3.
        row("setext heading", "Title\nmore\n---\n", "h 1-3");
        row("rule", "a\n\n***\nb\n", "p 1-1, rule 3-3, p 4-4");
        // The range takes in both fences, although the block's text holds only the lines between
        // them.
        row("fenced code", "x\n\n```\nc\nd\n```\n", "p 1-1, code 3-6");
        row("unclosed fence runs to the end", "```\nc\n\nd\n", "code 1-4");
        row("indented code", "    a\n    b\n\nc\n", "code 1-2, p 4-4");
        row("tight list", "- a\n- b\n  c\n", "item 1-1, item 2-3, end");
        row("nested list ends the outer item's text", "- a\n  - b\n  - c\n- d\n",
            "item 1-1, item 2-2, item 3-3, end, item 4-4, end");
        // The marker's block and the first paragraph of the item both point to the line the marker
        // is on.
        row("loose list", "- a\n\n  b\n\n- c\n", "item 1-1, p 1-1, p 3-3, item 5-5, p 5-5, end");
        row("code first in an item", "- ```\n  x\n  ```\n", "item 1-1, code 1-3, end");
        row("quote", "> a\n> b\n\nc\n", "p 1-2, p 4-4");
        row("table rows", "x\n\n| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | 4 |\n",
            "p 1-1, table 3-6:3:5:6");
        row("HTML block leaves no block", "<div>\n\n</div>\n\na\n", "p 5-5");
    }

    void source_lines()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, expected);
        QCOMPARE(describe_lines(render_preview(markdown)), expected);
    }

    // Pushes and pops styles around pieces of text and checks that each span carries the merge of
    // the styles open at that moment. Text pushed with no style open, "plain " and "!", gets no
    // span, so the first span starts at byte 6.
    void builder_spans_follow_the_style_stack()
    {
        RunStyle bold;
        bold.font_weight = 700;
        RunStyle red;
        red.colour = ColourRole::Accent;
        RunStyle light;
        light.font_weight = 300;

        BlockBuilder b;
        b.push_text("plain ");
        b.pop_style(); // nothing open: no effect
        b.push_style(bold);
        b.push_style(red);
        b.push_text("x");
        b.push_style(light);
        // An empty piece must leave no span behind; the expected list has none of zero length.
        b.push_text("");
        // Two pieces pushed together under one style give a single span, bytes 7 to 9.
        b.push_text({"y", "z"});
        b.pop_style();
        // The second pop removes red and leaves bold as the only open style, which is what "w"
        // gets at bytes 9 to 10.
        b.pop_style();
        b.push_text("w");
        b.pop_style();
        b.push_text("!");
        QCOMPARE(b.style_stack().size(), std::size_t(0));

        RunStyle bold_red;
        bold_red.font_weight = 700;
        bold_red.colour = ColourRole::Accent;
        RunStyle light_red; // the innermost weight wins
        light_red.font_weight = 300;
        light_red.colour = ColourRole::Accent;
        // Takes the result out of the builder, which the last two checks expect to be left with no
        // text and no spans.
        const StyledText t = b.into_styled_text();
        QCOMPARE(t.text, QByteArray("plain xyzw!"));
        const std::vector<StyledSpan> want{{6, 7, bold_red}, {7, 9, light_red}, {9, 10, bold}};
        QVERIFY(t.spans == want);
        QVERIFY(b.empty());
        QVERIFY(b.spans().empty());
    }
};

QTEST_GUILESS_MAIN(TestRenderPreview)
#include "test_render_preview.moc"
