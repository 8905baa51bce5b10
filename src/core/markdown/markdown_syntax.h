#pragma once
// Line-by-line Markdown classification for the editor's highlighter. Pure and
// QtCore-only: one line, the state the previous line left behind, and, for the
// two constructs whose look depends on what follows (setext headings and table
// header rows), a way to peek at the next lines.
//
// It is a highlighter, not a parser. Blocks that span lines (fenced code, HTML
// blocks, block quotes, list items, tables) are carried from line to line in
// LineState. Simplifications, all in the direction of "looks right while
// typing": inline constructs are matched within one line (emphasis or a code
// span broken across lines is not shown), reference links are shown in their
// full and collapsed forms only (no definitions are collected), and nested
// list items are tracked by the innermost item's content column only.
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace lumen::md {

// What a stretch of a line is; a character can carry several (a strong word
// inside a heading, a marker of a link).
enum Style : quint16 {
    Marker = 1 << 0,      // syntax characters: #, *, _, ~~, `, [ ] ( ), >, |, fences
    Heading = 1 << 1,
    Emphasis = 1 << 2,
    Strong = 1 << 3,
    Strike = 1 << 4,
    Code = 1 << 5,        // inline code span
    CodeBlock = 1 << 6,   // fenced or indented code lines
    Link = 1 << 7,        // link text, autolinks
    Url = 1 << 8,         // link destination and title, reference labels
    Image = 1 << 9,       // image description
    ListMarker = 1 << 10,
    Quote = 1 << 11,      // block-quote text
    Table = 1 << 12,      // table pipes and the delimiter row
    TableHeader = 1 << 13,
    Html = 1 << 14,
    Rule = 1 << 15,       // thematic break
};

struct Run {
    int start = 0;
    int length = 0;
    quint16 styles = 0;
    bool operator==(const Run &) const = default;
};

// The open block a line leaves for the next one.
enum class Block : quint8 { Normal, Paragraph, Fence, Html, Table };

struct LineState {
    Block block = Block::Normal;
    int quote = 0;        // open block-quote depth, 0..7
    int list_column = 0;  // content column of the innermost list item (after quote markers), 0..63
    int outer_list_column = 0; // and of the item around it, 0..63
    QChar fence_char;     // Fence: '`' or '~'
    int fence_length = 0; // Fence: length of the opening run, 3..255
    int html_end = 0;     // Html: which end condition closes the block, 1..7
    int cells = 0;        // Paragraph/Table: cells of a possible table row, 0 without a pipe

    // Packed into a QTextBlock user state (always >= 0); -1 decodes to the
    // state at the start of a document.
    int encode() const;
    static LineState decode(int packed);
    bool operator==(const LineState &) const = default;

    static LineState fence(QChar ch, int length, int quote = 0, int list_column = 0);
    static LineState html(int end_condition, int quote = 0);
    static LineState paragraph(int cells = 0, int quote = 0, int list_column = 0);
    static LineState table(int cells, int quote = 0);
    static LineState in_list(int list_column, int quote = 0);
};

// What the line is, as far as the following lines are concerned.
enum class LineKind : quint8 {
    Blank, Paragraph, AtxHeading, SetextHeading, SetextUnderline, ThematicBreak,
    FenceOpen, FenceContent, FenceClose, IndentedCode, Html,
    TableHeader, TableDelimiter, TableRow, LinkDefinition,
};

struct LineResult {
    LineState state;        // for the next line
    LineKind kind = LineKind::Blank;
    std::vector<Run> runs;  // styled stretches, ordered, non-overlapping; unstyled text has none
};

// Gives the k-th following line (1 = the next one), or nothing past the end.
using Lookahead = std::function<std::optional<QString>(int k)>;

// How far a paragraph line looks ahead for a setext underline.
inline constexpr int SETEXT_LOOKAHEAD = 10;

LineResult classify_line(QStringView line, const LineState &previous, const Lookahead &ahead = {});

// The line's kind and the state it leaves, without styles (no runs) and
// without looking ahead (a setext heading shows only as its underline): what
// a pass over a whole document needs, at a fraction of the cost.
LineResult classify_block(QStringView line, const LineState &previous);

// Inline constructs of [from, to) of `line`, OR-ed into `styles` (one entry per
// character) on top of `base`. Exposed for the block pass and for tests.
void style_inline(QStringView line, int from, int to, quint16 base, std::vector<quint16> &styles);

// The block-quote markers that open `line`, each with up to three spaces
// before it and one space after it: where the text after them begins, and
// how many there are.
struct QuoteMarkers {
    qsizetype end = 0;
    int depth = 0;
};
QuoteMarkers quote_markers(QStringView line);

} // namespace lumen::md
