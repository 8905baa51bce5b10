#pragma once
// The live preview's model: a Markdown document becomes a flat list of styled
// text blocks that the preview widget stacks in a column. Pure and
// thread-agnostic: render_preview() may run on a worker thread.
//
// Text is UTF-8; span offsets are byte offsets into the block's own text.
#include "core/markdown/markdown_parser.h"
#include "core/palette.h"

#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace lumen {

// Colours are palette roles: the look in force when the spans are laid out
// turns them into colours, so the blocks are the same in either appearance.
struct Underline {
    double thickness_px = 1;
    std::optional<ColourRole> colour; // absent: the text colour
    bool wavy = false;
    bool operator==(const Underline &) const = default;
};

struct Strikethrough {
    double thickness_px = 1;
    std::optional<ColourRole> colour; // absent: the text colour
    bool operator==(const Strikethrough &) const = default;
};

// Attributes laid over a block's own look; an absent one leaves it in force.
struct RunStyle {
    std::optional<ColourRole> colour;
    std::optional<int> font_weight; // 100..900
    std::optional<bool> italic;
    std::optional<ColourRole> background;
    std::optional<Underline> underline;
    std::optional<Strikethrough> strikethrough;
    bool operator==(const RunStyle &) const = default;

    // `inner` wins wherever it has an attribute.
    RunStyle merged_with(const RunStyle &inner) const;
};

// Bytes [start, end) of a block's text.
struct StyledSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    RunStyle style;
    bool operator==(const StyledSpan &) const = default;
};

// Bytes [start, end) of a block's text that a link covers, and where it
// goes, as the document wrote it (entities decoded). Not a style: styles are
// shared by every document and few, destinations are the document's own.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray destination;
    bool operator==(const LinkSpan &) const = default;
};

// Spans never overlap and are in text order; bytes outside every span carry
// no extra attributes. Links, in text order, never overlap either.
struct StyledText {
    QByteArray text;
    std::vector<StyledSpan> spans;
    std::vector<LinkSpan> links = {};
    bool operator==(const StyledText &) const = default;
};

// Collects one block's inline content.
class BlockBuilder {
public:
    // Appends `piece`; while a style is open, one span covers exactly the
    // appended bytes with the merge of all open styles (innermost wins).
    // Empty pieces add nothing.
    void push_text(std::string_view piece);
    // Several pieces as one: a single span covers all of them.
    void push_text(std::initializer_list<std::string_view> pieces);
    void push_style(const RunStyle &style);
    void pop_style(); // does nothing when no style is open
    // The text appended between the two is a link to `destination`.
    void begin_link(std::string_view destination);
    void end_link(); // does nothing when no link is open

    const QByteArray &text() const { return text_; }
    const std::vector<StyledSpan> &spans() const { return spans_; }
    const std::vector<RunStyle> &style_stack() const { return style_stack_; }
    bool empty() const { return text_.isEmpty(); }

    // Yields text and spans; the builder is left empty, its styles dropped.
    StyledText into_styled_text();

private:
    void add_span(qsizetype start);

    QByteArray text_;
    std::vector<StyledSpan> spans_;
    std::vector<LinkSpan> links_;
    std::optional<LinkSpan> open_link_;
    std::vector<RunStyle> style_stack_;
    std::vector<RunStyle> merged_; // merged_[i]: merge of style_stack_[0..i]
};

enum class BlockKind : quint8 { Paragraph, Heading, ListItem, ListEnd, CodeBlock, Rule, Table, TrailingText };

struct TableRow {
    bool header = false;
    std::vector<StyledText> cells;
    int line = 0; // 1-based source line of the row
    bool operator==(const TableRow &) const = default;
};

// One block of the preview. Fields beyond `kind` are meaningful only for the
// kinds noted; the rest stay at their defaults.
struct PreviewBlock {
    BlockKind kind = BlockKind::Paragraph;
    StyledText content;                   // Paragraph, Heading, ListItem (marker included),
                                          // TrailingText; CodeBlock: text only, no spans
    bool in_quote = false;                // Paragraph
    int level = 0;                        // Heading: 1..6
    int depth = 0;                        // ListItem: lists open when it ends, >= 1
    std::vector<TableRow> rows;           // Table, in order
    std::vector<TableAlignment> alignments; // Table, one per column
    // 1-based source lines the block's content came from, every kind but
    // ListEnd (0 there). Text that is emitted apart from its item (a marker
    // before a nested block) ends before that block starts.
    int first_line = 0, last_line = 0;
    bool operator==(const PreviewBlock &) const = default;
};

// The preview of a whole document, in either appearance. Never fails; keeps
// nothing between calls.
std::vector<PreviewBlock> render_preview(const QByteArray &utf8);
// The same over a document parsed beforehand, so that a caller can free the
// parse tree when it suits it (a 10 MB document's tree takes a while).
std::vector<PreviewBlock> render_preview(const markdown::Document &document);

} // namespace lumen
