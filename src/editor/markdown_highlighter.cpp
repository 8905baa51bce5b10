#include "editor/markdown_highlighter.h"

#include "core/markdown/markdown_syntax.h"
#include "editor/code_editor_pieces.h"
#include "editor/theme_colors.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <limits>

namespace lumen {

namespace {

// How many blocks go by between looks at the clock.
constexpr int CLOCK_STRIDE = 16;

// An edit at `from` removing `removed` characters and adding `added` moves a
// remembered position like this.
int moved(int position, int from, int removed, int added)
{
    if (position < 0 || position <= from) return position;
    if (position < from + removed) return from;
    return position + added - removed;
}

// The block's highlight formats in layout coordinates. The layout text also
// holds an input method's uncommitted text at the preedit position, so runs
// after it shift, and the preedit's own formats stay.
QList<QTextLayout::FormatRange> layout_formats(const QTextBlock &block, const std::vector<md::Run> &runs,
                                               MarkdownHighlighter &highlighter)
{
    QList<QTextLayout::FormatRange> ranges;
    const QTextLayout *layout = block.layout();
    const int preedit_at = layout->preeditAreaPosition();
    const int preedit_length = int(layout->preeditAreaText().size());
    if (preedit_length > 0) {
        for (const QTextLayout::FormatRange &r : layout->formats())
            if (r.start >= preedit_at && r.start + r.length <= preedit_at + preedit_length) ranges.append(r);
    }
    for (const md::Run &run : runs) {
        const QTextCharFormat format = highlighter.format_for(run.styles);
        int start = run.start, length = run.length;
        if (preedit_length > 0 && start < preedit_at && start + length > preedit_at) {
            ranges.append({start, preedit_at - start, format});
            length -= preedit_at - start;
            start = preedit_at;
        }
        if (preedit_length > 0 && start >= preedit_at) start += preedit_length;
        ranges.append({start, length, format});
    }
    return ranges;
}

} // namespace

MarkdownHighlighter::MarkdownHighlighter(QPlainTextEdit *editor)
    : QObject(editor), editor_(editor), document_(editor->document()), palette_(Palette::for_mode(true))
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { work(SLICE_MS, std::numeric_limits<int>::max()); });
    connect(document_, &QTextDocument::contentsChange, this, &MarkdownHighlighter::on_contents_change);
    // Scrolling and resizing bring unstyled lines into view.
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, this, &MarkdownHighlighter::restyle_visible);
    connect(editor_, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int) {
        if (rect.height() >= editor_->viewport()->height()) restyle_visible();
    });
    if (!document_->isEmpty()) on_contents_change(0, 0, document_->characterCount());
}

MarkdownHighlighter::~MarkdownHighlighter() = default;

void MarkdownHighlighter::set_palette(const Palette &palette)
{
    if (palette == palette_) return;
    palette_ = palette;
    formats_.clear();
    restyle_from_ = 0;
    restyle_visible();
    schedule();
}

QTextCharFormat MarkdownHighlighter::format_for(quint16 styles)
{
    const auto found = formats_.find(styles);
    if (found != formats_.end()) return found->second;

    const Palette &p = palette_;
    QTextCharFormat f;
    if (styles & (md::Heading | md::Strong | md::TableHeader)) f.setFontWeight(QFont::Bold);
    if (styles & md::Emphasis) f.setFontItalic(true);
    if (styles & md::Strike) f.setFontStrikeOut(true);
    if ((styles & md::Link) && !(styles & md::Marker)) f.setFontUnderline(true);
    if ((styles & md::Code) && !(styles & md::CodeBlock)) f.setBackground(theme::color(p.subtle));

    // One colour per stretch, the most specific construct winning.
    const Hsla *fg = nullptr;
    if (styles & md::ListMarker) fg = &p.accent;
    else if (styles & (md::Marker | md::Html | md::Url)) fg = &p.muted;
    else if (styles & (md::Link | md::Image | md::Heading)) fg = &p.accent;
    else if (styles & md::Strike) fg = &p.muted;
    else if (styles & (md::Code | md::CodeBlock | md::Quote)) fg = &p.heading;
    if (fg) f.setForeground(theme::color(*fg));

    formats_.emplace(styles, f);
    return f;
}

void MarkdownHighlighter::finish()
{
    while (busy()) work(1e9, std::numeric_limits<int>::max());
}

void MarkdownHighlighter::on_contents_change(int from, int removed, int added)
{
    // Format-only changes (ours included) do not touch the text.
    if (removed == 0 && added == 0) return;
    dirty_from_ = moved(dirty_from_, from, removed, added);
    dirty_to_ = moved(dirty_to_, from, removed, added);
    restyle_from_ = moved(restyle_from_, from, removed, added);

    QTextBlock first = document_->findBlock(from);
    if (!first.isValid()) first = document_->lastBlock();
    // A paragraph line's look depends on the lines after it (a setext
    // underline, a table delimiter row), so the paragraph lines just above the
    // edit are looked at again too.
    for (int k = 0; k < md::SETEXT_LOOKAHEAD && first.previous().isValid(); ++k) {
        if (md::LineState::decode(first.previous().userState()).block != md::Block::Paragraph) break;
        first = first.previous();
    }
    QTextBlock last = document_->findBlock(from + added);
    if (!last.isValid()) last = document_->lastBlock();
    find_view();
    const QScopedValueRollback editing(editing_, true);
    const int start = first.position();
    const int end = last.position() + last.length();
    if (dirty_from_ >= 0 && dirty_from_ < start) {
        // A pass is still on its way down from above (a document just
        // loaded): the edited lines are styled now from the states known so
        // far, and the pass corrects them when it gets here. Joining the pass
        // instead would spend the keystroke's budget far from the edit and
        // leave the edited line unstyled until the pass arrives.
        int budget = screen_lines() + md::SETEXT_LOOKAHEAD;
        for (QTextBlock b = first; b.isValid() && b.position() < end && budget-- > 0; b = b.next()) highlight(b);
        dirty_to_ = std::max(dirty_to_, end);
        schedule();
        return;
    }
    dirty_from_ = dirty_from_ < 0 ? start : std::min(dirty_from_, start);
    dirty_to_ = std::max(dirty_to_, end);
    // Only about a screenful is styled inside the edit: the layout of every
    // restyled block is redone right after this signal, outside any budget
    // kept here, and lines off screen can wait for the next slice.
    work(EDIT_BUDGET_MS, screen_lines() + md::SETEXT_LOOKAHEAD);
}

void MarkdownHighlighter::work(double budget_ms, int max_blocks)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 budget_ns = qint64(budget_ms * 1e6);
    int count = 0;
    if (!editing_) find_view();
    auto enough = [&] {
        ++count;
        return count >= max_blocks || (count % CLOCK_STRIDE == 0 && clock.nsecsElapsed() > budget_ns);
    };

    if (dirty_from_ >= 0) {
        QTextBlock block = document_->findBlock(std::min(dirty_from_, document_->characterCount() - 1));
        while (block.isValid()) {
            const bool changed = highlight(block);
            const int end = block.position() + block.length();
            block = block.next();
            if (!block.isValid() || (end >= dirty_to_ && !changed)) {
                dirty_from_ = dirty_to_ = -1;
                break;
            }
            if (enough()) {
                dirty_from_ = block.position();
                schedule();
                return;
            }
        }
    }
    if (restyle_from_ >= 0 && max_blocks == std::numeric_limits<int>::max()) {
        QTextBlock block = document_->findBlock(std::min(restyle_from_, document_->characterCount() - 1));
        while (block.isValid()) {
            if (highlight(block)) {
                // A stale state (it cannot normally happen): re-derive what follows.
                const QTextBlock next = block.next();
                if (next.isValid()) {
                    dirty_from_ = next.position();
                    dirty_to_ = std::max(dirty_to_, next.position() + next.length());
                }
            }
            block = block.next();
            if (!block.isValid()) {
                restyle_from_ = -1;
                break;
            }
            if (enough()) {
                restyle_from_ = block.position();
                break;
            }
        }
    }
    if (busy()) schedule();
}

void MarkdownHighlighter::schedule()
{
    if (!held_ && !timer_.isActive()) timer_.start();
}

void MarkdownHighlighter::hold_background(bool held)
{
    held_ = held;
    if (held) timer_.stop();
    else if (busy()) schedule();
}

bool MarkdownHighlighter::highlight(QTextBlock block)
{
    const QTextBlock previous = block.previous();
    if (LinePieces::is_continuation(block)) {
        // A later piece of a very long line: plain, and the line's state
        // passes through it unchanged.
        const QList<QTextLayout::FormatRange> ranges = layout_formats(block, {}, *this);
        if (ranges != block.layout()->formats()) {
            block.layout()->setFormats(ranges);
            document_->markContentsDirty(block.position(), block.length());
        }
        const int old = block.userState();
        block.setUserState(previous.userState());
        return previous.userState() != old;
    }
    const md::LineState prev = md::LineState::decode(previous.isValid() ? previous.userState() : -1);
    const md::Lookahead ahead = [block](int k) -> std::optional<QString> {
        QTextBlock b = block;
        for (int i = 0; i < k && b.isValid(); ++i) b = b.next();
        if (!b.isValid()) return std::nullopt;
        return b.text();
    };
    const md::LineResult result = md::classify_line(block.text(), prev, ahead);

    if (editing_ || near_view(block)) {
        QTextLayout *layout = block.layout();
        const QList<QTextLayout::FormatRange> ranges = layout_formats(block, result.runs, *this);
        if (ranges != layout->formats()) {
            layout->setFormats(ranges);
            document_->markContentsDirty(block.position(), block.length());
        }
    }
    const int state = result.state.encode();
    const int old = block.userState();
    block.setUserState(state);
    return state != old;
}

int MarkdownHighlighter::screen_lines() const
{
    return editor_->viewport()->height() / std::max(1, editor_->fontMetrics().lineSpacing()) + 2;
}

void MarkdownHighlighter::find_view()
{
    const int first = editor_->cursorForPosition(QPoint(0, 0)).block().blockNumber();
    const int lines = screen_lines();
    view_first_ = std::max(0, first - lines);
    view_last_ = first + 2 * lines;
}

bool MarkdownHighlighter::near_view(const QTextBlock &block) const
{
    const int n = block.blockNumber();
    return n >= view_first_ && n <= view_last_;
}

void MarkdownHighlighter::restyle_visible()
{
    // The first block on screen and as many after it as could fit: enough
    // that a theme switch never shows a frame of old colours.
    find_view();
    QTextBlock block = editor_->cursorForPosition(QPoint(0, 0)).block();
    const int lines = screen_lines();
    for (int i = 0; i < lines && block.isValid(); ++i, block = block.next()) {
        if (highlight(block)) {
            // A state that differs from the stored one (the block changed
            // while unstyled): what follows is derived again.
            const QTextBlock next = block.next();
            if (next.isValid()) {
                dirty_from_ = dirty_from_ < 0 ? next.position() : std::min(dirty_from_, next.position());
                dirty_to_ = std::max(dirty_to_, next.position() + next.length());
                schedule();
            }
        }
    }
}

void MarkdownHighlighter::clear()
{
    // Clearing repaints and changes the document; nothing may style it again.
    disconnect(editor_, nullptr, this, nullptr);
    disconnect(editor_->verticalScrollBar(), nullptr, this, nullptr);
    disconnect(document_, nullptr, this, nullptr);
    timer_.stop();
    dirty_from_ = dirty_to_ = restyle_from_ = -1;
    for (QTextBlock b = document_->begin(); b.isValid(); b = b.next()) {
        if (b.layout() && !b.layout()->formats().isEmpty()) {
            b.layout()->clearFormats();
            document_->markContentsDirty(b.position(), b.length());
        }
        b.setUserState(-1);
    }
}

} // namespace lumen
