/*
 * Turns a parsed Markdown document into the flat list of preview blocks. render_preview() walks
 * the document with a sink whose enter, text and exit events fill one shared BlockBuilder. When an
 * element ends, or a new block begins while text is pending, the builder's content moves out as a
 * block and the builder starts afresh. Stacks of lists, items and source lines supply each block's
 * depth and line range, so every push on entry needs its pop on exit. Code and tables gather in
 * buffers of their own until they close.
 */
#include "core/markdown/blocks.h"

#include <algorithm>
#include <charconv>

namespace lumen {

// Attributes combine one by one: italic inside strong keeps the weight of 700 and adds the slant,
// while a colour set by both comes from `inner`.
RunStyle RunStyle::merged_with(const RunStyle &inner) const
{
    RunStyle out = *this;
    if (inner.colour) out.colour = inner.colour;
    if (inner.font_weight) out.font_weight = inner.font_weight;
    if (inner.italic) out.italic = inner.italic;
    if (inner.background) out.background = inner.background;
    if (inner.underline) out.underline = inner.underline;
    if (inner.strikethrough) out.strikethrough = inner.strikethrough;
    return out;
}

// Each call makes a span of its own; neighbours with equal styles are not joined.
void BlockBuilder::push_text(std::string_view piece)
{
    if (piece.empty()) return;
    const qsizetype start = text_.size();
    text_.append(piece.data(), qsizetype(piece.size()));
    add_span(start);
}

void BlockBuilder::push_text(std::initializer_list<std::string_view> pieces)
{
    const qsizetype start = text_.size();
    for (std::string_view piece : pieces) text_.append(piece.data(), qsizetype(piece.size()));
    if (text_.size() > start) add_span(start);
}

// Call it after appending, with the text's length from before. As text only grows at its end, the
// spans come out in order and without overlap. With no style open the bytes stay outside every
// span.
void BlockBuilder::add_span(qsizetype start)
{
    if (!merged_.empty()) spans_.push_back(StyledSpan{start, text_.size(), merged_.back()});
}

// The merge is stored along with the style, so add_span() takes the last entry instead of merging
// the whole stack for each piece. Both vectors must grow and shrink together.
void BlockBuilder::push_style(const RunStyle &style)
{
    merged_.push_back(merged_.empty() ? style : merged_.back().merged_with(style));
    style_stack_.push_back(style);
}

void BlockBuilder::pop_style()
{
    if (style_stack_.empty()) return;
    style_stack_.pop_back();
    merged_.pop_back();
}

// The destination is copied, so the view need only last for the call. A second begin_link() before
// end_link() replaces the open link, which then leaves no span.
void BlockBuilder::begin_link(std::string_view destination)
{
    open_link_ = LinkSpan{text_.size(), 0, QByteArray(destination.data(), qsizetype(destination.size()))};
}

void BlockBuilder::end_link()
{
    if (!open_link_) return;
    open_link_->end = text_.size();
    // A link that got no text covers no bytes and is dropped.
    if (open_link_->end > open_link_->start) links_.push_back(std::move(*open_link_));
    open_link_.reset();
}

StyledText BlockBuilder::into_styled_text()
{
    // An open link is closed first, while text_ still has the length that its end is taken from.
    // The reset after the moves also clears the style stacks.
    end_link();
    StyledText out{std::move(text_), std::move(spans_), std::move(links_)};
    *this = BlockBuilder();
    return out;
}

namespace {

using markdown::Element;
using markdown::Node;

PreviewBlock block_of(BlockKind kind)
{
    PreviewBlock block;
    block.kind = kind;
    return block;
}

// Turns the event stream into blocks. Two departures from a plain reading of
// the event rules, both to avoid losing or reordering text:
// - Text still pending when a new block begins (a loose item's marker, an
//   item's own words before its nested list) is emitted first as a block of
//   its own: a list item inside a list item, else a paragraph. Code blocks,
//   tables and rules flush it too, or an item's marker would be drawn after
//   the code block that is the item's first content.
// - Quotes are counted, so an outer quote's paragraphs after an inner quote
//   keep the quote look.
class PreviewSink final : public markdown::Sink {
public:
    // These styles are merged when nested: strong text inside a link takes the body colour from
    // strong and keeps the link's underline.
    PreviewSink()
    {
        emphasis_.italic = true;
        strong_.colour = ColourRole::Body;
        strong_.font_weight = 700;
        strikethrough_.colour = ColourRole::Muted;
        strikethrough_.strikethrough = Strikethrough{1, std::nullopt};
        link_.colour = ColourRole::Accent;
        link_.underline = Underline{1, std::nullopt, false};
        code_span_.background = ColourRole::Subtle;
    }

    // Call it once, after the walk: it moves the blocks out of the sink.
    std::vector<PreviewBlock> finish()
    {
        if (!builder_.empty()) emit_text(BlockKind::TrailingText);
        return std::move(blocks_);
    }

    void enter(const Node &node) override
    {
        // Pushed before the switch, so that the marker of a list item already gets the item's own
        // lines. exit() makes the same test on the node, which keeps the stack balanced.
        if (node.first_line > 0) contexts_.push_back({node.first_line, node.last_line});
        switch (node.element) {
        case Element::Paragraph: begin_block(node); break;
        case Element::Heading:
            heading_level_ = node.heading_level;
            begin_block(node);
            break;
        case Element::BlockQuote: ++quote_depth_; break;
        case Element::CodeBlock:
            flush_pending(node);
            in_code_block_ = true;
            code_.clear();
            break;
        case Element::List:
            // Both stacks get one entry per open list, bullets included, because list_depth() is
            // the size of counters_.
            list_ordered_.push_back(node.ordered);
            counters_.push_back(node.ordered ? node.list_start : 0);
            break;
        case Element::ListItem:
            // Flushing comes before the new depth is pushed, so an outer item's words keep their
            // own depth. For "- a" with "- b" nested under it, "a" goes out at depth 1 although
            // two lists are open by then.
            begin_block(node);
            item_depths_.push_back(list_depth());
            note_text();
            if (!counters_.empty()) {
                if (list_ordered_.back()) {
                    // A qint64 takes at most 20 characters, sign included, so the conversion
                    // always fits. A list starting at 3 gives "3. ", then "4. ".
                    char digits[24];
                    const auto end = std::to_chars(digits, digits + sizeof digits, counters_.back()).ptr;
                    builder_.push_text({std::string_view(digits, std::size_t(end - digits)), ". "});
                    ++counters_.back();
                } else {
                    builder_.push_text("\u2022 ");
                }
            }
            break;
        case Element::Table:
            // Flushed before the cells arrive, since they use the same builder.
            flush_pending(node);
            table_ = block_of(BlockKind::Table);
            table_.first_line = node.first_line;
            table_.last_line = node.last_line;
            table_.alignments.assign(node.alignments.begin(), node.alignments.end());
            break;
        case Element::TableHead:
        case Element::TableRow: cells_.clear(); break;
        case Element::TableCell: begin_block(node); break;
        case Element::Emphasis: builder_.push_style(emphasis_); break;
        case Element::Strong: builder_.push_style(strong_); break;
        case Element::Strikethrough: builder_.push_style(strikethrough_); break;
        case Element::Link:
            // The look and the destination are recorded apart: the style yields spans, the link a
            // LinkSpan over the same bytes.
            builder_.push_style(link_);
            builder_.begin_link(node.url);
            break;
        default: break;
        }
    }

    void exit(const Node &node) override
    {
        exit_element(node);
        if (node.first_line > 0 && !contexts_.empty()) contexts_.pop_back();
    }

    void text(std::string_view text) override
    {
        // Code skips the builder and note_text(): its block takes its lines from the node on exit.
        if (in_code_block_) {
            code_.append(text.data(), qsizetype(text.size()));
        } else {
            note_text();
            builder_.push_text(text);
        }
    }

    void inline_code(std::string_view code) override
    {
        note_text();
        builder_.push_style(code_span_);
        // One call for the three pieces makes a single span, so the background covers the padding
        // too: "x" becomes " x ", three bytes.
        builder_.push_text({" ", code, " "});
        builder_.pop_style();
    }

    // Raw HTML adds nothing to the preview, so a paragraph made only of it yields no block.
    void raw_html(std::string_view) override {}
    void soft_break() override { line_break(" "); }
    void hard_break() override { line_break("\n"); }

    void thematic_break(const Node &node) override
    {
        flush_pending(node);
        PreviewBlock block = block_of(BlockKind::Rule);
        block.first_line = node.first_line;
        block.last_line = node.last_line;
        blocks_.push_back(std::move(block));
    }

private:
    struct Lines {
        int first = 0, last = 0;
    };

    void exit_element(const Node &node)
    {
        switch (node.element) {
        case Element::Paragraph:
            if (!builder_.empty()) emit_text(BlockKind::Paragraph);
            break;
        case Element::Heading:
            if (!builder_.empty()) emit_text(BlockKind::Heading);
            // Reset only after emit_text() has read the level. The new builder also drops styles
            // that an empty heading may have left.
            heading_level_ = 0;
            builder_ = BlockBuilder();
            break;
        case Element::BlockQuote:
            if (quote_depth_ > 0) --quote_depth_;
            break;
        case Element::CodeBlock: {
            PreviewBlock block = block_of(BlockKind::CodeBlock);
            block.content.text = std::move(code_);
            block.first_line = node.first_line;
            // An indented block's range takes in the blank lines after it.
            block.last_line = node.fenced || block.content.text.isEmpty()
                ? node.last_line
                : node.first_line + int(block.content.text.count('\n')) - 1;
            blocks_.push_back(std::move(block));
            code_ = QByteArray();
            in_code_block_ = false;
            break;
        }
        case Element::List:
            if (!list_ordered_.empty()) list_ordered_.pop_back();
            if (!counters_.empty()) counters_.pop_back();
            // Nested lists get their own end mark too, following the blocks of their last item.
            blocks_.push_back(block_of(BlockKind::ListEnd));
            break;
        case Element::ListItem:
            // The item's list is still open here, so list_depth() is the item's own depth. The
            // builder is empty if a nested block has already flushed the item's words.
            if (!builder_.empty()) emit_text(BlockKind::ListItem, list_depth());
            if (!item_depths_.empty()) item_depths_.pop_back();
            break;
        // Taking the text empties the builder, so the next cell starts clean.
        case Element::TableCell: cells_.push_back(builder_.into_styled_text()); break;
        case Element::TableHead:
        case Element::TableRow:
            table_.rows.push_back(TableRow{node.element == Element::TableHead, std::move(cells_), node.first_line});
            cells_.clear();
            break;
        case Element::Table:
            blocks_.push_back(std::move(table_));
            table_ = PreviewBlock{};
            break;
        case Element::Emphasis:
        case Element::Strong:
        case Element::Strikethrough: builder_.pop_style(); break;
        case Element::Link:
            builder_.end_link();
            builder_.pop_style();
            break;
        default: break;
        }
    }

    // Gives 1 when no list is open, which keeps an item's depth at 1 or more.
    int list_depth() const { return counters_.empty() ? 1 : int(counters_.size()); }

    // Inside a code block both kinds of break are a line feed; `outside_code` is used only for
    // other text.
    void line_break(std::string_view outside_code)
    {
        if (in_code_block_) {
            code_.append('\n');
        } else {
            note_text();
            builder_.push_text(outside_code);
        }
    }

    // Text is about to join the builder: its lines are those of the
    // innermost block it sits in.
    void note_text()
    {
        // Call it before the text is pushed: an empty builder is the sign to start a new range,
        // while later text can only move the end of the range down.
        const Lines here = contexts_.empty() ? Lines{} : contexts_.back();
        if (builder_.empty()) pending_ = here;
        else pending_.last = std::max(pending_.last, here.last);
    }

    void begin_block(const Node &node)
    {
        flush_pending(node);
        builder_ = BlockBuilder();
    }

    // `next` begins a block of its own, so text still pending ends before it
    // (an item's range covers its nested blocks too).
    void flush_pending(const Node &next)
    {
        if (builder_.empty()) return;
        if (next.first_line > 0) pending_.last = std::max(pending_.first, std::min(pending_.last, next.first_line - 1));
        // The depth comes from the item that owns the text, as a nested list may already have
        // raised list_depth().
        if (item_depths_.empty()) emit_text(BlockKind::Paragraph);
        else emit_text(BlockKind::ListItem, item_depths_.back());
    }

    // Callers check that the builder holds text, so no empty block is made here. The builder is
    // empty afterwards, and the next note_text() starts a new line range.
    void emit_text(BlockKind kind, int depth = 0)
    {
        PreviewBlock block = block_of(kind);
        block.content = builder_.into_styled_text();
        if (kind == BlockKind::Paragraph) block.in_quote = quote_depth_ > 0;
        if (kind == BlockKind::Heading) block.level = heading_level_;
        if (kind == BlockKind::ListItem) block.depth = depth;
        block.first_line = pending_.first;
        block.last_line = pending_.last;
        blocks_.push_back(std::move(block));
    }

    RunStyle emphasis_, strong_, strikethrough_, link_, code_span_;
    std::vector<PreviewBlock> blocks_;
    BlockBuilder builder_;
    int quote_depth_ = 0;
    bool in_code_block_ = false;
    QByteArray code_;
    int heading_level_ = 0;
    std::vector<bool> list_ordered_;
    std::vector<qint64> counters_; // next number of an ordered list, 0 for bullets
    std::vector<int> item_depths_;  // per open item: the list depth it belongs to
    // The table being read; its rows gather here until it closes.
    PreviewBlock table_;
    std::vector<StyledText> cells_;
    std::vector<Lines> contexts_; // per open block element: its lines
    Lines pending_;               // lines of the text in builder_
};

} // namespace

std::vector<PreviewBlock> render_preview(const QByteArray &utf8)
{
    // The view borrows from `utf8`, which outlives the call. The temporary document lasts until
    // the blocks are built and is freed before this returns.
    return render_preview(markdown::Document::parse(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

std::vector<PreviewBlock> render_preview(const markdown::Document &document)
{
    // A new sink for each call, so counters, depths and pending text start from nothing.
    PreviewSink sink;
    document.walk(sink);
    return sink.finish();
}

} // namespace lumen
