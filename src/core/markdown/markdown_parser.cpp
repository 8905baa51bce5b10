/*
 * Builds a cmark-gfm tree from UTF-8 Markdown and replays it as Sink events. parse() gives each
 * call its own parser, takes a process-wide lock for the parsing itself, and passes the root to a
 * Document that owns it. walk() then runs a Walker over the tree, which sends leaves as single
 * calls and containers as enter/exit pairs around their children. The strings a sink receives are
 * views into the tree, so they die with the Document or with the block that drop_last_block()
 * removes.
 */
#include "core/markdown/markdown_parser.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
// The node layout header ships with the library's -dev package and matches
// the exact library version (its soname carries the full version). Reading
// literals through it avoids cmark_node_get_literal(), which copies every
// text chunk into a fresh allocation on first access; that copy alone costs
// as much as the whole rest of the walk on a large document.
#include <cmark-gfm/node.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace lumen::markdown {

namespace {

// Borrowed from cmark-gfm's registry and shared by every parse, so nothing here frees them.
struct Extensions {
    cmark_syntax_extension *table = nullptr;
    cmark_syntax_extension *strikethrough = nullptr;
};

const Extensions &extensions()
{
    static Extensions ext;
    static std::once_flag once;
    // Registration has to precede the lookups, which find nothing in an empty registry. Threads
    // arriving during the first call wait here, so none sees a half-filled struct.
    std::call_once(once, [] {
        cmark_gfm_core_extensions_ensure_registered();
        ext.table = cmark_find_syntax_extension("table");
        ext.strikethrough = cmark_find_syntax_extension("strikethrough");
    });
    return ext;
}

std::mutex &parse_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// Chunks carry a length and need not end in NUL, so the view must be built from both fields. An
// empty chunk gives a view whose data() is null.
std::string_view view(const cmark_chunk &chunk)
{
    if (chunk.len <= 0) return {};
    return {reinterpret_cast<const char *>(chunk.data), std::size_t(chunk.len)};
}

// Decides between leaf() and enter() in the walk. The table and strikethrough types get their
// numbers at registration and cannot be case labels; they take the default and count as
// containers.
bool is_leaf(std::uint16_t type)
{
    switch (type) {
    case CMARK_NODE_TEXT:
    case CMARK_NODE_SOFTBREAK:
    case CMARK_NODE_LINEBREAK:
    case CMARK_NODE_CODE:
    case CMARK_NODE_HTML_INLINE:
    case CMARK_NODE_HTML_BLOCK:
    case CMARK_NODE_THEMATIC_BREAK:
    case CMARK_NODE_CODE_BLOCK:
    case CMARK_NODE_FOOTNOTE_REFERENCE:
        return true;
    default:
        return false;
    }
}

// Inline nodes carry positions too, but only blocks' are promised.
bool is_block(std::uint16_t type)
{
    // The class bits are also set in the types that extensions register, so tables get line
    // numbers and strikethrough does not.
    return (type & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_BLOCK;
}

TableAlignment alignment_of(std::uint8_t a)
{
    switch (a) {
    case 'l': return TableAlignment::Left;
    case 'c': return TableAlignment::Center;
    case 'r': return TableAlignment::Right;
    default: return TableAlignment::None;
    }
}

// The extension elements are known only by their type names.
Element extension_element(cmark_node *node)
{
    // A header row and a body row share one node type and differ only in this string, so comparing
    // types would not separate them.
    const char *name = cmark_node_get_type_string(node);
    if (std::strcmp(name, "strikethrough") == 0) return Element::Strikethrough;
    if (std::strcmp(name, "table_cell") == 0) return Element::TableCell;
    if (std::strcmp(name, "table_row") == 0) return Element::TableRow;
    if (std::strcmp(name, "table_header") == 0) return Element::TableHead;
    if (std::strcmp(name, "table") == 0) return Element::Table;
    return Element::Other;
}

// Depth-first walk without recursion: deep nesting grows entered_ on the heap, not the call stack.
// Use one Walker per walk.
class Walker {
public:
    explicit Walker(Sink &sink) : sink_(sink) {}

    void run(cmark_node *root)
    {
        cmark_node *node = root->first_child;
        while (node) {
            if (is_leaf(node->type)) {
                leaf(node);
            } else {
                const bool reported = enter(node);
                if (node->first_child) {
                    // Pushed only when descending, so the climb below pops exactly one flag per
                    // parent it leaves. A childless container, such as an empty list item, gets
                    // its exit at once and never touches the stack.
                    entered_.push_back(reported);
                    node = node->first_child;
                    continue;
                }
                if (reported) sink_.exit(node_);
            }
            // Climbs until some ancestor has a next sibling, closing each one left. For "> *a*"
            // the text has none, so emphasis, paragraph and quote exit in that order; then the
            // root is reached and the walk ends. The root test comes before the pop because the
            // root has no flag.
            while (!node->next) {
                node = node->parent;
                if (node == root) return;
                const bool reported = entered_.back();
                entered_.pop_back();
                if (reported) {
                    // The children have overwritten node_ since enter, so it is filled again to
                    // give exit the same attributes.
                    describe(node);
                    sink_.exit(node_);
                }
            }
            node = node->next;
        }
    }

private:
    // Fills node_ for a container; false when the element has no events.
    bool describe(cmark_node *node)
    {
        node_ = Node{};
        if (is_block(node->type)) {
            node_.first_line = node->start_line;
            node_.last_line = node->end_line;
        }
        switch (node->type) {
        case CMARK_NODE_PARAGRAPH: {
            // The path is paragraph, item, list. A paragraph in a quote inside a tight item has
            // the item as its grandparent and is still reported.
            const cmark_node *list = node->parent ? node->parent->parent : nullptr;
            if (list && list->type == CMARK_NODE_LIST && list->as.list.tight) return false;
            node_.element = Element::Paragraph;
            return true;
        }
        case CMARK_NODE_HEADING:
            node_.element = Element::Heading;
            node_.heading_level = node->as.heading.level;
            return true;
        case CMARK_NODE_BLOCK_QUOTE: node_.element = Element::BlockQuote; return true;
        case CMARK_NODE_LIST:
            node_.element = Element::List;
            node_.ordered = node->as.list.list_type == CMARK_ORDERED_LIST;
            node_.list_start = node->as.list.start;
            node_.tight = node->as.list.tight;
            return true;
        case CMARK_NODE_ITEM: node_.element = Element::ListItem; return true;
        case CMARK_NODE_EMPH: node_.element = Element::Emphasis; return true;
        case CMARK_NODE_STRONG: node_.element = Element::Strong; return true;
        case CMARK_NODE_LINK:
        case CMARK_NODE_IMAGE:
            node_.element = node->type == CMARK_NODE_LINK ? Element::Link : Element::Image;
            // An image's alternative text is not an attribute: it arrives as the events of its
            // children, between enter and exit.
            node_.url = view(node->as.link.url);
            node_.title = view(node->as.link.title);
            return true;
        case CMARK_NODE_FOOTNOTE_DEFINITION: node_.element = Element::FootnoteDefinition; return true;
        case CMARK_NODE_DOCUMENT:
        case CMARK_NODE_CUSTOM_BLOCK:
        case CMARK_NODE_CUSTOM_INLINE: node_.element = Element::Other; return true;
        default: break;
        }
        node_.element = extension_element(node);
        if (node_.element == Element::Table) {
            const std::uint16_t columns = cmark_gfm_extensions_get_table_columns(node);
            const std::uint8_t *raw = cmark_gfm_extensions_get_table_alignments(node);
            alignments_.clear();
            // A null array leaves the list empty. The span is taken only after the loop, since
            // push_back may move the buffer; the next table refills it.
            for (std::uint16_t i = 0; raw && i < columns; ++i) alignments_.push_back(alignment_of(raw[i]));
            node_.alignments = alignments_;
        }
        return true;
    }

    bool enter(cmark_node *node)
    {
        if (!describe(node)) return false;
        sink_.enter(node_);
        return true;
    }

    void leaf(cmark_node *node)
    {
        switch (node->type) {
        case CMARK_NODE_TEXT: sink_.text(view(node->as.literal)); break;
        case CMARK_NODE_CODE: sink_.inline_code(view(node->as.literal)); break;
        case CMARK_NODE_HTML_INLINE: sink_.raw_html(view(node->as.literal)); break;
        case CMARK_NODE_SOFTBREAK: sink_.soft_break(); break;
        case CMARK_NODE_LINEBREAK: sink_.hard_break(); break;
        case CMARK_NODE_THEMATIC_BREAK:
            node_ = Node{};
            node_.first_line = node->start_line;
            node_.last_line = node->end_line;
            sink_.thematic_break(node_);
            break;
        case CMARK_NODE_CODE_BLOCK: {
            node_ = Node{};
            node_.element = Element::CodeBlock;
            node_.first_line = node->start_line;
            node_.last_line = node->end_line;
            node_.info = view(node->as.code.info);
            node_.fenced = node->as.code.fenced;
            sink_.enter(node_);
            const std::string_view code = view(node->as.code.literal);
            if (!code.empty()) sink_.text(code);
            sink_.exit(node_);
            break;
        }
        case CMARK_NODE_HTML_BLOCK:
            node_ = Node{};
            node_.element = Element::HtmlBlock;
            node_.first_line = node->start_line;
            node_.last_line = node->end_line;
            sink_.enter(node_);
            sink_.raw_html(view(node->as.literal));
            sink_.exit(node_);
            break;
        default: break; // footnote references: the extension is off
        }
    }

    Sink &sink_;
    // Scratch for every event and handed out by reference, so a sink must copy what it needs after
    // the call returns.
    Node node_;
    std::vector<TableAlignment> alignments_; // tables never nest, one buffer serves
    std::vector<bool> entered_;              // per open container: were events reported
};

} // namespace

void Document::Free::operator()(cmark_node *node) const
{
    cmark_node_free(node);
}

Document Document::parse(std::string_view utf8)
{
    const Extensions &ext = extensions();
    // Invalid UTF-8 is replaced so that every consumer (byte-offset spans in
    // the preview, the exported file) can rely on well-formed text.
    cmark_parser *parser = cmark_parser_new(CMARK_OPT_DEFAULT | CMARK_OPT_VALIDATE_UTF8);
    // Attached before any text is fed, because the block parser consults the extensions line by
    // line, and a table would otherwise stay a paragraph.
    cmark_parser_attach_syntax_extension(parser, ext.table);
    cmark_parser_attach_syntax_extension(parser, ext.strikethrough);
    cmark_node *root;
    {
        // The inline pass runs inside finish(), so the lock has to cover that call as well as the
        // feed. Creating and freeing the parser stay outside to keep the wait short.
        const std::lock_guard lock(parse_mutex());
        cmark_parser_feed(parser, utf8.data(), utf8.size());
        root = cmark_parser_finish(parser);
    }
    // finish() has handed over the tree, so it survives the parser.
    cmark_parser_free(parser);
    return Document(root);
}

void Document::walk(Sink &sink) const
{
    Walker(sink).run(root_.get());
}

Document::LastBlock Document::last_block() const
{
    LastBlock out;
    const cmark_node *node = root_ ? root_->last_child : nullptr;
    if (!node) return out;
    out.first_line = node->start_line;
    switch (node->type) {
    // A setext heading counts as Other, so AtxHeading always means a block of a single line.
    case CMARK_NODE_HEADING: out.kind = node->as.heading.setext ? LastBlock::Other : LastBlock::AtxHeading; break;
    case CMARK_NODE_THEMATIC_BREAK: out.kind = LastBlock::ThematicBreak; break;
    case CMARK_NODE_CODE_BLOCK:
        if (node->as.code.fenced) {
            out.kind = LastBlock::FencedCode;
            // An opening line of "~~~~cpp" gives '~' and 4. For every other kind both fields stay
            // 0.
            out.fence_char = char(node->as.code.fence_char);
            out.fence_length = node->as.code.fence_length;
        } else {
            out.kind = LastBlock::Other;
        }
        break;
    default: out.kind = LastBlock::Other; break;
    }
    return out;
}

void Document::drop_last_block()
{
    // The block before it becomes the last one, so repeated calls peel the document from the end;
    // on an empty document nothing happens.
    if (cmark_node *node = root_ ? root_->last_child : nullptr) {
        cmark_node_unlink(node);
        cmark_node_free(node);
    }
}

void walk_markdown(std::string_view utf8, Sink &sink)
{
    // The temporary Document lives until walk() returns, so a sink may not keep any view past this
    // call.
    Document::parse(utf8).walk(sink);
}

} // namespace lumen::markdown
