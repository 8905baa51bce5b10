#pragma once
// The one place the program parses Markdown: CommonMark plus the GitHub table
// and strikethrough extensions (every other extension off), read through
// cmark-gfm and replayed as a stream of enter/exit events to a Sink. The
// preview and the HTML writer are two sinks over this same traversal, so both
// outputs always agree on what the document contains.
//
// Contract of the event stream, in document order:
// - every container element arrives as enter(node) ... exit(node), both with
//   the same Node attributes;
// - paragraphs directly inside the items of a tight list produce no events of
//   their own (their inline content still does), as CommonMark's HTML does;
// - a table's header cells come directly inside TableHead (no row there);
// - a code block arrives as enter, one text() with its whole content (its
//   final line break kept; nothing for an empty block), exit;
// - an HTML block arrives as enter, raw_html(content), exit;
// - all text is valid UTF-8: invalid sequences and NUL become U+FFFD.
//
// Thread safety: parse() may be called from any thread. cmark-gfm switches its
// extensions' inline trigger characters on and off in process-wide tables while
// it parses, so two unguarded parses at once lose strikethrough at random;
// parse() serialises that step behind a lock. Nothing else in the program may
// parse with cmark-gfm directly. walk() only reads the tree and may run on
// several threads at once.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct cmark_node;

namespace lumen {

enum class TableAlignment : std::uint8_t { None, Left, Center, Right };

namespace markdown {

enum class Element : std::uint8_t {
    Paragraph, Heading, BlockQuote, CodeBlock, HtmlBlock, List, ListItem,
    Table, TableHead, TableRow, TableCell,
    Emphasis, Strong, Strikethrough, Link, Image,
    FootnoteDefinition,
    Other, // any container cmark-gfm may add that the program does not know
};

// Attributes of one element. Only the fields of its kind are meaningful.
// Views point into the parsed Document (alignments: valid during the call).
struct Node {
    Element element = Element::Other;
    int heading_level = 0;                     // Heading: 1..6
    bool ordered = false;                      // List
    int list_start = 0;                        // List: start number when ordered
    bool tight = false;                        // List
    std::string_view info;                     // CodeBlock: info string, empty when indented
    bool fenced = false;                       // CodeBlock
    std::string_view url, title;               // Link, Image (url as written, entities decoded)
    std::span<const TableAlignment> alignments; // Table: one per column
    // 1-based lines of the source the element spans (blocks only; inline
    // elements leave them 0). A list item's or quote's span includes its
    // nested blocks.
    int first_line = 0, last_line = 0;
};

class Sink {
public:
    virtual void enter(const Node &node) = 0;
    virtual void exit(const Node &node) = 0;
    virtual void text(std::string_view text) = 0;
    virtual void inline_code(std::string_view code) = 0;
    virtual void raw_html(std::string_view html) = 0; // HTML block content or inline HTML
    virtual void soft_break() = 0;
    virtual void hard_break() = 0;
    virtual void thematic_break(const Node &node) = 0; // node: its lines only

protected:
    ~Sink() = default;
};

// A parsed document; owns the cmark-gfm tree.
class Document {
public:
    static Document parse(std::string_view utf8);

    void walk(Sink &sink) const;

    // The document's last top-level block, for a caller that parses a text
    // in sections and must know whether everything before a line had
    // closed by then.
    struct LastBlock {
        enum Kind : std::uint8_t { None, AtxHeading, ThematicBreak, FencedCode, Other } kind = None;
        int first_line = 0;
        char fence_char = 0;  // FencedCode
        int fence_length = 0; // FencedCode
    };
    LastBlock last_block() const;
    // Removes the last top-level block; walk() no longer reports it.
    void drop_last_block();

private:
    struct Free {
        void operator()(cmark_node *node) const;
    };
    explicit Document(cmark_node *root) : root_(root) {}
    std::unique_ptr<cmark_node, Free> root_;
};

// Parse and walk in one step.
void walk_markdown(std::string_view utf8, Sink &sink);

} // namespace markdown
} // namespace lumen
