// The Markdown line classifier behind the editor's highlighting: one line and
// the previous line's state in, styled stretches and the next state out.
#include "core/markdown/markdown_syntax.h"

#include <QtTest>

using namespace lumen::md;

// QtTest keeps column values by meta type, so both types must be declared before addColumn() and
// QFETCH can use them.
Q_DECLARE_METATYPE(lumen::md::LineState)
Q_DECLARE_METATYPE(lumen::md::LineKind)

namespace {

// "«text»style+style" for every styled stretch, in order; plain text is left out.
QString describe(QStringView line, const std::vector<Run> &runs)
{
    // The index is the bit number in Run::styles: bit 0 is marker, bit 15 is rule. The order must
    // follow the style flags, or the expected strings name the wrong styles.
    static const char *names[] = {"marker", "heading", "em",    "strong", "strike", "code", "codeblock", "link",
                                  "url",    "image",   "list",  "quote",  "table",  "th",   "html",      "rule"};
    QStringList parts;
    for (const Run &r : runs) {
        QStringList styles;
        // Bits are read from the lowest up, so expected strings must list styles in table order:
        // bits 0, 1 and 2 give "marker+heading+em", whatever order they were set in.
        for (int bit = 0; bit < 16; ++bit)
            if (r.styles & (1 << bit)) styles << QString::fromLatin1(names[bit]);
        // sliced() requires the run to lie within the line. Both values go into one arg() call, so
        // a "%2" in the line itself is not taken for a placeholder.
        parts << QStringLiteral("«%1»%2").arg(line.sliced(r.start, r.length), styles.join(u'+'));
    }
    // A line without runs gives an empty string, which is how rows state that nothing is styled.
    return parts.join(u' ');
}

Lookahead lines_after(const QStringList &following)
{
    // Counts from 1, the line right after the classified one, and gives nullopt outside the list.
    // The list is captured by copy, so the function outlives the argument it was made from.
    return [following](int k) -> std::optional<QString> {
        if (k < 1 || k > following.size()) return std::nullopt;
        return following.at(k - 1);
    };
}

// Classifies a whole document the way the highlighter does, line by line.
QStringList describe_document(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    // The first line has nothing before it and starts from the default state.
    LineState state;
    for (int i = 0; i < lines.size(); ++i) {
        // The lookahead begins at line i + 1; for the last line the list is empty, so each query
        // gives nullopt.
        const LineResult r = classify_line(lines[i], state, lines_after(lines.mid(i + 1)));
        out << describe(lines[i], r.runs);
        // The state is all that passes from one line to the next, so a block left open must be
        // fully described by it.
        state = r.state;
    }
    return out;
}

// Takes the state by value, so rows can wrap a factory call directly. An item at column 4 nested
// in one at column 2 is with_outer(LineState::paragraph(0, 0, 4), 2).
LineState with_outer(LineState st, int outer)
{
    st.outer_list_column = outer;
    return st;
}

} // namespace

class TestMarkdownSyntax : public QObject {
    Q_OBJECT
private slots:
    void line_styles_data()
    {
        QTest::addColumn<LineState>("previous");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("following");
        QTest::addColumn<QString>("expected");

        const LineState normal;
        // The rows below use the arguments of paragraph() as cell count, quote depth and list
        // content column, in that order; fence() takes character, run length, quote depth and
        // column.
        const LineState para = LineState::paragraph();
        const QStringList none;

        // Headings
        QTest::newRow("atx h1") << normal << "# Title" << none << "«#»marker+heading « Title»heading";
        // The spaces around the title belong to the heading text, not to the marker runs.
        QTest::newRow("atx closing run") << normal << "### Title ###" << none
                                         << "«###»marker+heading « Title »heading «###»marker+heading";
        // Styles add up: the stars carry marker, heading and em together.
        QTest::newRow("atx with emphasis") << normal << "## A *b*" << none
                                           << "«##»marker+heading « A »heading «*»marker+heading+em "
                                              "«b»heading+em «*»marker+heading+em";
        QTest::newRow("seven hashes are text") << normal << "####### x" << none << "";
        QTest::newRow("hash without space is text") << normal << "#tag" << none << "";
        // The state only carries forward, so a setext title can be recognised only by looking
        // ahead to its underline.
        QTest::newRow("setext text before =") << normal << "Title" << QStringList{"==="} << "«Title»heading";
        // The lookahead has to pass "second" and find the underline two lines down.
        QTest::newRow("setext paragraph of two lines") << normal << "First" << QStringList{"second", "---"}
                                                       << "«First»heading";
        // The blank line ends the paragraph, so the later === does not underline it.
        QTest::newRow("paragraph before a blank is not a heading") << normal << "Text" << QStringList{"", "==="} << "";
        QTest::newRow("setext = underline") << para << "===" << none << "«===»marker+heading";
        QTest::newRow("setext - underline") << para << "---" << none << "«---»marker+heading";
        // The same three dashes as in the row above; only the previous state decides between
        // underline and rule.
        QTest::newRow("dashes after a blank are a rule") << normal << "---" << none << "«---»marker+rule";

        // Emphasis, strong, strikethrough
        QTest::newRow("emphasis") << normal << "a *b* c" << none << "«*»marker+em «b»em «*»marker+em";
        QTest::newRow("strong") << normal << "**b**" << none << "«**»marker+strong «b»strong «**»marker+strong";
        // The outer single stars are em and the inner pair strong, so the inner markers carry both
        // styles and the outer ones only em.
        QTest::newRow("strong emphasis") << normal << "***b***" << none
                                         << "«*»marker+em «**»marker+em+strong «b»em+strong «**»marker+em+strong "
                                            "«*»marker+em";
        // Underscores cannot open emphasis between letters, but stars can, as "a*b*c" below shows.
        QTest::newRow("underscores inside a word") << normal << "snake_case_name" << none << "";
        QTest::newRow("underscore emphasis") << normal << "_it_" << none << "«_»marker+em «it»em «_»marker+em";
        QTest::newRow("stars inside a word") << normal << "a*b*c" << none << "«*»marker+em «b»em «*»marker+em";
        // A star with spaces on both sides neither opens nor closes.
        QTest::newRow("lone star") << normal << "2 * 3 = 6" << none << "";
        QTest::newRow("unclosed strong") << normal << "**open" << none << "";
        QTest::newRow("strikethrough") << normal << "~~gone~~" << none
                                       << "«~~»marker+strike «gone»strike «~~»marker+strike";
        // Runs of one or two tildes work, if both sides have the same length. The next two rows
        // cover three tildes and a pair closed by one.
        QTest::newRow("single tilde strikethrough") << normal << "~x~" << none
                                                    << "«~»marker+strike «x»strike «~»marker+strike";
        QTest::newRow("three tildes inline are text") << normal << "a ~~~x~~~ b" << none << "";
        QTest::newRow("mismatched tildes") << normal << "~~x~" << none << "";

        // Code spans and escapes
        QTest::newRow("code span hides emphasis") << normal << "use `x*y*` here" << none
                                                  << "«`»marker+code «x*y*»code «`»marker+code";
        // A code span closes only at a run as long as its opener, so the single backtick is
        // content.
        QTest::newRow("double backtick span") << normal << "``a`b``" << none
                                              << "«``»marker+code «a`b»code «``»marker+code";
        QTest::newRow("unclosed backtick") << normal << "a `b" << none << "";
        // Only the backslashes are styled; the stars they escape stay plain.
        QTest::newRow("escaped stars") << normal << "\\*not em\\*" << none << "«\\»marker «\\»marker";

        // Links and images
        QTest::newRow("inline link") << normal << "[text](http://x.y)" << none
                                     << "«[»marker «text»link «](»marker «http://x.y»url «)»marker";
        // Destination and title share a single url run.
        QTest::newRow("link with title") << normal << "[a](/u \"t\")" << none
                                         << "«[»marker «a»link «](»marker «/u \"t\"»url «)»marker";
        // Parentheses in the destination are balanced: the first closing one pairs with "f(", the
        // second ends the link.
        QTest::newRow("link with parentheses in url") << normal << "[a](f(x))" << none
                                                      << "«[»marker «a»link «](»marker «f(x)»url «)»marker";
        QTest::newRow("image") << normal << "![alt](i.png)" << none
                               << "«![»marker «alt»image «](»marker «i.png»url «)»marker";
        // Styled from its shape alone, although no definition of "ref" is supplied; the bare "[a]"
        // in the next row stays plain.
        QTest::newRow("full reference link") << normal << "[a][ref]" << none
                                             << "«[»marker «a»link «][»marker «ref»url «]»marker";
        QTest::newRow("shortcut reference stays plain") << normal << "see [a] here" << none << "";
        QTest::newRow("unclosed link destination") << normal << "[a](b" << none << "";
        // The link style lies over everything in the link text, including the emphasis markers.
        QTest::newRow("emphasis inside link text") << normal << "[*a*](u)" << none
                                                   << "«[»marker «*»marker+em+link «a»em+link «*»marker+em+link "
                                                      "«](»marker «u»url «)»marker";
        QTest::newRow("autolink") << normal << "<https://a.b>" << none << "«<»marker «https://a.b»link «>»marker";
        QTest::newRow("email autolink") << normal << "<me@x.org>" << none << "«<»marker «me@x.org»link «>»marker";
        // The url run starts right after the colon and so includes the space.
        QTest::newRow("link definition") << normal << "[ref]: https://x" << none
                                         << "«[»marker «ref»link «]:»marker « https://x»url";

        // Lists
        QTest::newRow("bullet") << normal << "- item" << none << "«-»list";
        QTest::newRow("ordered") << normal << "12. item" << none << "«12.»list";
        QTest::newRow("bullet with strong") << normal << "* **b**" << none
                                            << "«*»list «**»marker+strong «b»strong «**»marker+strong";
        QTest::newRow("marker needs a space") << normal << "-item" << none << "";
        // Only an ordered list that starts at 1 may interrupt a paragraph; otherwise a sentence
        // wrapped before a number would turn into a list.
        QTest::newRow("ordered from 2 does not interrupt a paragraph") << para << "2. x" << none << "";
        // The outer item's content starts at column 2, so two spaces reach it and the dash opens a
        // nested item.
        QTest::newRow("nested bullet") << LineState::paragraph(0, 0, 2) << "  - nested" << none << "«-»list";
        QTest::newRow("heading in a list item") << normal << "- # Title" << none
                                                << "«-»list «#»marker+heading « Title»heading";

        // Block quotes
        QTest::newRow("block quote") << normal << "> quoted *x*" << none
                                     << "«>»marker+quote «quoted »quote «*»marker+em+quote «x»em+quote "
                                        "«*»marker+em+quote";
        QTest::newRow("nested quote") << normal << ">> x" << none << "«>>»marker+quote «x»quote";
        // The line has no > of its own; the quote style comes from the open paragraph at quote
        // depth 1 in the previous state.
        QTest::newRow("lazy quote continuation") << LineState::paragraph(0, 1) << "more text" << none
                                                 << "«more text»quote";
        QTest::newRow("heading in a quote") << normal << "> # T" << none
                                            << "«>»marker+quote «#»marker+heading+quote « T»heading+quote";

        // Code blocks
        QTest::newRow("fence opener") << normal << "```cpp" << none << "«```»marker+codeblock «cpp»codeblock";
        QTest::newRow("tilde fence opener") << normal << "~~~" << none << "«~~~»marker+codeblock";
        // Inside a fence neither block nor inline syntax is read, so the whole line is one run.
        QTest::newRow("fence content is plain code") << LineState::fence(u'`', 3) << "# not *a* heading" << none
                                                     << "«# not *a* heading»codeblock";
        QTest::newRow("fence closer") << LineState::fence(u'`', 3) << "```" << none << "«```»marker+codeblock";
        // A closing run must be at least as long as the opener, and 3 is less than 4.
        QTest::newRow("shorter run does not close") << LineState::fence(u'`', 4) << "```" << none << "«```»codeblock";
        QTest::newRow("other character does not close") << LineState::fence(u'`', 3) << "~~~" << none
                                                         << "«~~~»codeblock";
        // The > is still styled as a quote marker, but the code after it does not take the quote
        // style.
        QTest::newRow("fence content in a quote") << LineState::fence(u'`', 3, 1) << "> code" << none
                                                  << "«>»marker+quote «code»codeblock";
        // A backtick fence may not have a backtick in its info string, so this is paragraph text.
        // Runs of three and one do not pair as a code span either.
        QTest::newRow("backtick fence with backtick info") << normal << "``` a ` b" << none << "";
        // The four spaces that make it code are left out of the run.
        QTest::newRow("indented code") << normal << "    code *x*" << none << "«code *x*»codeblock";
        // Indented code cannot interrupt a paragraph, so the same indent means nothing here.
        QTest::newRow("indented line continues a paragraph") << para << "    more" << none << "";

        // HTML
        QTest::newRow("html block start") << normal << "<div class=\"x\">" << none << "«<div class=\"x\">»html";
        QTest::newRow("html comment start") << normal << "<!-- note" << none << "«<!-- note»html";
        // The argument of html() is the kind of block, which decides what ends it: in the rows
        // here 1 is a script, 2 a comment, 6 a div and 7 a lone span.
        QTest::newRow("inside an html block") << LineState::html(6) << "*not emphasis*" << none
                                              << "«*not emphasis*»html";
        // Only the tags are styled; the text between them stays plain.
        QTest::newRow("inline html") << normal << "a <span>b</span>" << none << "«<span>»html «</span>»html";

        // Tables
        QTest::newRow("table header") << normal << "| a | b |" << QStringList{"|---|:-:|"}
                                      << "«|»marker+table « a »th «|»marker+table « b »th «|»marker+table";
        // Pipes alone make no table: the header is styled only when the lookahead finds a
        // delimiter row next.
        QTest::newRow("pipes without a delimiter row") << normal << "| a | b |" << QStringList{"text"} << "";
        // The previous line left a count of two cells, which equals the delimiter's own. The next
        // row has 3 against 2 and stays plain.
        QTest::newRow("delimiter row") << LineState::paragraph(2) << "|---|:-:|" << none << "«|---|:-:|»marker+table";
        QTest::newRow("delimiter with other cell count") << LineState::paragraph(3) << "|---|---|" << none << "";
        // Body cells have no style of their own, unlike header cells, but inline syntax in them is
        // still read.
        QTest::newRow("table row") << LineState::table(2) << "| 1 | `x` |" << none
                                   << "«|»marker+table «|»marker+table «`»marker+code «x»code «`»marker+code "
                                      "«|»marker+table";

        // Thematic breaks
        QTest::newRow("star rule") << normal << "* * *" << none << "«* * *»marker+rule";
        QTest::newRow("underscore rule") << normal << "___" << none << "«___»marker+rule";
    }

    void line_styles()
    {
        QFETCH(LineState, previous);
        QFETCH(QString, line);
        QFETCH(QStringList, following);
        QFETCH(QString, expected);
        // Rows without following lines pass an empty function rather than one that returns
        // nullopt, so classify_line() must cope with having no lookahead at all.
        const LineResult r = classify_line(line, previous, following.isEmpty() ? Lookahead{} : lines_after(following));
        QCOMPARE(describe(line, r.runs), expected);
    }

    // The state each line leaves is what carries blocks across lines.
    void line_states_data()
    {
        QTest::addColumn<LineState>("previous");
        QTest::addColumn<QString>("line");
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<LineState>("next");

        const LineState normal;
        const LineState fence3 = LineState::fence(u'`', 3);
        // The info string is not kept: "js" leaves the same state as a bare fence of three
        // backticks.
        QTest::newRow("fence opens") << normal << "```js" << LineKind::FenceOpen << fence3;
        QTest::newRow("four backticks") << normal << "````" << LineKind::FenceOpen << LineState::fence(u'`', 4);
        // Up to three spaces of indent are allowed and are not recorded in the state.
        QTest::newRow("indented tilde fence") << normal << "  ~~~" << LineKind::FenceOpen << LineState::fence(u'~', 3);
        QTest::newRow("fence goes on") << fence3 << "code" << LineKind::FenceContent << fence3;
        QTest::newRow("blank line inside fence") << fence3 << "" << LineKind::FenceContent << fence3;
        QTest::newRow("fence closes") << fence3 << "```" << LineKind::FenceClose << normal;
        // A longer run closes too, and spaces may follow it; the next row shows that other text
        // may not.
        QTest::newRow("longer run closes") << fence3 << "`````  " << LineKind::FenceClose << normal;
        QTest::newRow("run with text does not close") << fence3 << "``` x" << LineKind::FenceContent << fence3;
        // Four spaces are one too many for a closing fence, so the line is content.
        QTest::newRow("closer indented 4 does not close") << fence3 << "    ```" << LineKind::FenceContent << fence3;
        QTest::newRow("fence in a quote") << normal << "> ```" << LineKind::FenceOpen << LineState::fence(u'`', 3, 1);
        // Without the > the quote is over, and a fence cannot outlive its container; the line is
        // then read afresh as a paragraph.
        QTest::newRow("quote ends, fence with it") << LineState::fence(u'`', 3, 1) << "text" << LineKind::Paragraph
                                                   << LineState::paragraph();
        QTest::newRow("fence in a list item") << normal << "- ```" << LineKind::FenceOpen
                                              << LineState::fence(u'`', 3, 0, 2);
        QTest::newRow("list fence content") << LineState::fence(u'`', 3, 0, 2) << "  x" << LineKind::FenceContent
                                            << LineState::fence(u'`', 3, 0, 2);
        // The fence ends but the item stays open, so the state keeps column 2 instead of going
        // back to normal.
        QTest::newRow("list fence closes") << LineState::fence(u'`', 3, 0, 2) << "  ```" << LineKind::FenceClose
                                           << LineState::in_list(2);
        // The text starts left of column 2. Lazy continuation exists only for paragraphs, so code
        // is not carried on and the item ends.
        QTest::newRow("dedent ends item and fence") << LineState::fence(u'`', 3, 0, 2) << "x" << LineKind::Paragraph
                                                    << LineState::paragraph();
        // The closer's indent is measured from the item's content: four spaces reach column 4 and
        // leave none, unlike the unnested row above where four spaces prevent closing.
        QTest::newRow("nested list fence closes") << LineState::fence(u'`', 3, 0, 4) << "    ```"
                                                  << LineKind::FenceClose << LineState::in_list(4);

        QTest::newRow("div opens html") << normal << "<div>" << LineKind::Html << LineState::html(6);
        // A comment that ends on its opening line leaves no state behind.
        QTest::newRow("one-line comment") << normal << "<!-- a -->" << LineKind::Html << normal;
        QTest::newRow("comment opens") << normal << "<!--" << LineKind::Html << LineState::html(2);
        // A blank line does not end a comment, whereas it ends the div block further down.
        QTest::newRow("comment goes on over a blank") << LineState::html(2) << "" << LineKind::Html
                                                      << LineState::html(2);
        // The line holding the end mark still belongs to the block; only the state after it is
        // normal.
        QTest::newRow("comment closes") << LineState::html(2) << "end -->" << LineKind::Html << normal;
        // The end tag is matched without regard to case.
        QTest::newRow("script closes") << LineState::html(1) << "x</SCRIPT>" << LineKind::Html << normal;
        QTest::newRow("blank ends div block") << LineState::html(6) << "" << LineKind::Blank << normal;
        QTest::newRow("span alone opens html") << normal << "<span>" << LineKind::Html << LineState::html(7);
        // A block of kind 7 may not interrupt a paragraph, so the tag that opened one after the
        // default state is inline here.
        QTest::newRow("span cannot interrupt a paragraph") << LineState::paragraph() << "<span>"
                                                           << LineKind::Paragraph << LineState::paragraph();

        QTest::newRow("list item") << normal << "- a" << LineKind::Paragraph << LineState::paragraph(0, 0, 2);
        // The marker takes three characters and two spaces follow, so content starts at column 5.
        QTest::newRow("wide ordered item") << normal << "10.  a" << LineKind::Paragraph
                                           << LineState::paragraph(0, 0, 5);
        // Two spaces of indent plus "- " put the content at column 4, while the outer item's 2 is
        // kept so that a later dedent can return to it.
        QTest::newRow("nested item") << LineState::paragraph(0, 0, 2) << "  - b" << LineKind::Paragraph
                                     << with_outer(LineState::paragraph(0, 0, 4), 2);
        // Column 2 is short of the inner item's 4 but reaches the outer one, which becomes current
        // again with no outer column left.
        QTest::newRow("back to the outer item") << with_outer(LineState::in_list(4), 2) << "  c"
                                                << LineKind::Paragraph << LineState::paragraph(0, 0, 2);
        // Unindented text may still continue the open paragraph, so the item survives.
        QTest::newRow("lazy list continuation") << LineState::paragraph(0, 0, 2) << "more" << LineKind::Paragraph
                                                << LineState::paragraph(0, 0, 2);
        // Indented to the item's content, the dashes underline its paragraph. Without the indent,
        // in the next row, they end the list and are a rule.
        QTest::newRow("underline in a list item") << LineState::paragraph(0, 0, 2) << "  ---"
                                                  << LineKind::SetextUnderline << LineState::in_list(2);
        QTest::newRow("dashes after a list paragraph are a rule") << LineState::paragraph(0, 0, 2) << "---"
                                                                  << LineKind::ThematicBreak << normal;

        // The pipes at the edges add no cells, so this counts two, while "a | b | c" below counts
        // three.
        QTest::newRow("pipes count cells") << normal << "| a | b |" << LineKind::Paragraph << LineState::paragraph(2);
        QTest::newRow("pipes without edges") << normal << "a | b | c" << LineKind::Paragraph
                                             << LineState::paragraph(3);
        // With its only pipe escaped, the line leaves the same state as text without pipes.
        QTest::newRow("escaped pipe is no cell") << normal << "a \\| b" << LineKind::Paragraph
                                                 << LineState::paragraph();
        QTest::newRow("delimiter starts a table") << LineState::paragraph(2) << "|--|--|" << LineKind::TableDelimiter
                                                  << LineState::table(2);
        // The state keeps the cell count of the table, not one counted from this row.
        QTest::newRow("table row") << LineState::table(2) << "x | y" << LineKind::TableRow << LineState::table(2);
        QTest::newRow("blank ends table") << LineState::table(2) << "" << LineKind::Blank << normal;
        QTest::newRow("heading ends table") << LineState::table(2) << "# h" << LineKind::AtxHeading << normal;

        // The underline uses up the paragraph, so the next line starts from normal.
        QTest::newRow("setext underline") << LineState::paragraph() << "===" << LineKind::SetextUnderline << normal;
        // An underline cannot reach into a quote lazily, so without its own > the line is more
        // paragraph text and the quote goes on.
        QTest::newRow("= after lazy quote line is text") << LineState::paragraph(0, 1) << "===" << LineKind::Paragraph
                                                         << LineState::paragraph(0, 1);
        // Dashes form a rule in their own right, and that ends the quote.
        QTest::newRow("--- after quote paragraph is a rule") << LineState::paragraph(0, 1) << "---"
                                                             << LineKind::ThematicBreak << normal;
        QTest::newRow("indented code") << normal << "    x" << LineKind::IndentedCode << normal;
        // The paragraph ends but the quote does not: in_list(0, 1) means no list column and quote
        // depth 1.
        QTest::newRow("quote blank keeps depth") << LineState::paragraph(0, 1) << ">" << LineKind::Blank
                                                 << LineState::in_list(0, 1);
    }

    void line_states()
    {
        QFETCH(LineState, previous);
        QFETCH(QString, line);
        QFETCH(LineKind, kind);
        QFETCH(LineState, next);
        const LineResult r = classify_line(line, previous);
        // Kinds are compared as integers, so a failure prints their numbers.
        QCOMPARE(int(r.kind), int(kind));
        QCOMPARE(r.state.encode(), next.encode());
        // Checks along the way that each state reached here survives packing.
        QCOMPARE(LineState::decode(r.state.encode()), next);
    }

    // Whole documents, each line seeing the state the line before left.
    void documents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("fence spanning lines")
            << "```\n# x\n*y*\n```\n# z"
            << QStringList{"«```»marker+codeblock", "«# x»codeblock", "«*y*»codeblock", "«```»marker+codeblock",
                           "«#»marker+heading « z»heading"};
        // Three tildes cannot close a fence of four, and with no closer the last line is still
        // code.
        QTest::newRow("unclosed fence runs to the end")
            << "~~~~\n~~~\n**b**" << QStringList{"«~~~~»marker+codeblock", "«~~~»codeblock", "«**b**»codeblock"};
        // "1. " puts the item's content at column 3, so the blank line and the indented fence stay
        // in the item. The code run keeps its three spaces, and after the fence the same indent is
        // not taken for indented code.
        QTest::newRow("fence in a list item")
            << "1. step\n\n   ```sh\n   make\n   ```\n   *done*"
            << QStringList{"«1.»list", "", "«```»marker+codeblock «sh»codeblock", "«   make»codeblock",
                           "«```»marker+codeblock", "«*»marker+em «done»em «*»marker+em"};
        QTest::newRow("fence in a quote")
            << "> ```\n> a\n> ```\n> b"
            << QStringList{"«>»marker+quote «```»marker+codeblock", "«>»marker+quote «a»codeblock",
                           "«>»marker+quote «```»marker+codeblock", "«>»marker+quote «b»quote"};
        // The block ends at the blank line, not at the closing div tag; only then is emphasis read
        // again.
        QTest::newRow("html block spanning lines")
            << "<div>\n*a*\n</div>\n\n*b*"
            << QStringList{"«<div>»html", "«*a*»html", "«</div>»html", "", "«*»marker+em «b»em «*»marker+em"};
        QTest::newRow("setext heading of two lines")
            << "Title\nmore\n===\ntext"
            << QStringList{"«Title»heading", "«more»heading", "«===»marker+heading", ""};
        // The last line has pipes, but the blank ended the table and no delimiter follows, so it
        // stays plain.
        QTest::newRow("table")
            << "| a | b |\n|---|---|\n| 1 | 2 |\n\n| c |"
            << QStringList{"«|»marker+table « a »th «|»marker+table « b »th «|»marker+table",
                           "«|---|---|»marker+table", "«|»marker+table «|»marker+table «|»marker+table", "", ""};
        // The header may be a paragraph's second line. "Intro" stays plain because the delimiter
        // belongs to the line just above it.
        QTest::newRow("paragraph then a table")
            << "Intro\na | b\n--|--\n1 | 2"
            << QStringList{"", "«a »th «|»marker+table « b»th", "«--|--»marker+table", "«|»marker+table"};
    }

    void documents()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describe_document(text), expected);
    }

    void states_survive_packing_data()
    {
        QTest::addColumn<LineState>("state");
        QTest::newRow("start") << LineState();
        // Combines a long fence with quote depth, list column and outer column, so fields that
        // overlap when packed would show up as a changed state.
        QTest::newRow("long tilde fence in nested list")
            << with_outer(LineState::fence(u'~', 200, 2, 9), 4);
        QTest::newRow("html end 7 in quote") << LineState::html(7, 7);
        QTest::newRow("table of many cells") << LineState::table(63, 3);
        QTest::newRow("paragraph deep in lists") << with_outer(LineState::paragraph(5, 1, 63), 40);
    }

    void states_survive_packing()
    {
        QFETCH(LineState, state);
        // In Qt a text block's user state is -1 until one is set, so a packed state that is never
        // negative cannot be mistaken for that.
        QVERIFY(state.encode() >= 0);
        QCOMPARE(LineState::decode(state.encode()), state);
    }

    // Long lines of unmatched openers: nothing may be styled (the delimiter
    // and link passes are linear, so these also stay instant).
    void unmatched_openers_data()
    {
        QTest::addColumn<QString>("line");
        // Each opener follows a space or the line start and so cannot close anything. The first
        // star touches a letter, which also keeps the line from being a list item. Repeated 5000
        // times, this makes 45000 characters.
        QTest::newRow("stars, underscores, brackets") << QString("*a _b [c ").repeated(5000);
        QTest::newRow("link destinations without a closing parenthesis") << QString("[a](b ").repeated(5000);
        // The reverse case: each mark could only close, and there is no opener for it to find.
        QTest::newRow("closers only") << QString("a* b_ c] ").repeated(5000);
    }

    void unmatched_openers()
    {
        QFETCH(QString, line);
        const LineResult r = classify_line(line, LineState());
        QCOMPARE(describe(line, r.runs), QString());
        // The line must also stay an ordinary paragraph, not merely an unstyled line of another
        // kind.
        QCOMPARE(int(r.kind), int(LineKind::Paragraph));
    }
};

// No application object is created; these tests work on strings and values alone.
QTEST_APPLESS_MAIN(TestMarkdownSyntax)
#include "test_markdown_syntax.moc"
