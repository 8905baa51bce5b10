#include "editor/focus_dimmer.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/search_bar.h"
#include "editor/theme_colors.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace lumen {

namespace {

// A paragraph longer than this many lines (rare in prose) is taken to end
// here: the walk runs on every paint and must stay short.
constexpr int MAX_PARAGRAPH_LINES = 2000;
// Sentences are looked for this far around the caret, which bounds the
// text copied for a paragraph that is one very long line.
constexpr int SENTENCE_WINDOW = 4000;
// At most this many matches on screen are left undimmed.
constexpr int MAX_MATCHES = 500;

bool is_blank(const QTextBlock &first_of_line)
{
    return !LinePieces::is_continuation(first_of_line.next()) && first_of_line.text().trimmed().isEmpty();
}

// A heading stands alone as a paragraph even without blank lines around it.
bool is_heading(const QTextBlock &first_of_line)
{
    const QString text = first_of_line.text();
    qsizetype i = 0;
    while (i < text.size() && i < 3 && text[i] == u' ') ++i;
    return i < text.size() && text[i] == u'#';
}

using Range = std::pair<int, int>;

// [from, to) without the ranges in `holes` (sorted by start).
std::vector<Range> subtract(int from, int to, const std::vector<Range> &holes)
{
    std::vector<Range> out;
    int at = from;
    for (const auto &[start, end] : holes) {
        if (end <= at || start >= to) continue;
        if (start > at) out.emplace_back(at, std::min(start, to));
        at = std::max(at, end);
        if (at >= to) break;
    }
    if (at < to) out.emplace_back(at, to);
    return out;
}

} // namespace

FocusDimmer::FocusDimmer(CodeEditor *editor) : QObject(editor), editor_(editor) {}

Range FocusDimmer::paragraph_range(const QTextBlock &caret_block) const
{
    const LinePieces &pieces = *editor_->pieces();
    QTextBlock first = pieces.line_start(caret_block);
    QTextBlock last = pieces.line_end(caret_block);
    if (!is_blank(first) && !is_heading(first)) {
        for (int n = 0; n < MAX_PARAGRAPH_LINES; ++n) {
            const QTextBlock above = first.previous();
            if (!above.isValid()) break;
            const QTextBlock line = pieces.line_start(above);
            if (is_blank(line) || is_heading(line)) break;
            first = line;
        }
        for (int n = 0; n < MAX_PARAGRAPH_LINES; ++n) {
            const QTextBlock below = last.next();
            if (!below.isValid() || is_blank(below) || is_heading(below)) break;
            last = pieces.line_end(below);
        }
    }
    return {first.position(), last.position() + last.length() - 1};
}

Range FocusDimmer::sentence_range(int caret, Range paragraph) const
{
    const int from = std::max(paragraph.first, caret - SENTENCE_WINDOW);
    const int to = std::min(paragraph.second, caret + SENTENCE_WINDOW);
    QTextCursor c(editor_->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    // Lines of one paragraph run on: a line break is no sentence's end.
    QString text = c.selectedText();
    text.replace(QChar::ParagraphSeparator, u' ');
    if (text.isEmpty()) return {caret, caret};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    // At the paragraph's very end the caret is still in its last sentence.
    const int at = std::clamp(caret - from, 0, int(text.size()) - 1);
    finder.setPosition(at);
    int start = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    finder.setPosition(at);
    int end = finder.toNextBoundary();
    if (start < 0) start = 0;
    if (end < 0) end = int(text.size());
    return {from + start, from + end};
}

Range FocusDimmer::focus_range() const
{
    const QTextCursor caret = editor_->textCursor();
    const QTextBlock block = caret.block();
    switch (unit_) {
    case FocusUnit::Off: return {0, editor_->document()->characterCount()};
    case FocusUnit::Line: {
        editor_->block_rect(block); // lays the block out
        const QTextLine row = block.layout()->lineForTextPosition(caret.positionInBlock());
        if (!row.isValid()) return {block.position(), block.position() + block.length() - 1};
        return {block.position() + row.textStart(), block.position() + row.textStart() + row.textLength()};
    }
    case FocusUnit::Paragraph: return paragraph_range(block);
    case FocusUnit::Sentence: return sentence_range(caret.position(), paragraph_range(block));
    }
    return {0, 0};
}

bool FocusDimmer::focus_moved()
{
    Key key;
    key.unit = unit_;
    if (active()) {
        const Range range = focus_range();
        key.start = range.first;
        key.end_block = editor_->document()->findBlock(range.second).blockNumber();
    }
    const bool moved = key != shown_;
    shown_ = key;
    return moved;
}

void FocusDimmer::paint(QPainter &painter, const QRect &rect) const
{
    if (!active()) return;
    const Palette &palette = editor_->palette_in_use();
    const QColor over = theme::color(palette.background, DIM);
    // Over the caret's row the current-line band is what shows between
    // letters; dimming it with the background would cut the band in two.
    QColor over_band = theme::current_line(palette);
    over_band.setAlphaF(float(DIM));

    const QTextCursor caret = editor_->textCursor();
    std::vector<Range> holes{focus_range()};
    if (caret.hasSelection()) holes.emplace_back(caret.selectionStart(), caret.selectionEnd());

    const QTextBlock top = editor_->first_visible_block();
    const int width = editor_->viewport()->width();
    std::vector<QTextBlock> shown;
    for (QTextBlock b = top; b.isValid(); b = b.next()) {
        const QRectF r = editor_->block_rect(b);
        if (r.top() > rect.bottom()) break;
        if (b.isVisible() && r.bottom() >= rect.top()) shown.push_back(b);
    }
    if (shown.empty()) return;
    SearchBar *search = editor_->search_bar();
    if (search->isVisible()) {
        const int from = shown.front().position();
        const int to = shown.back().position() + shown.back().length();
        for (const auto &[start, length] : search->matches_between(from, to, MAX_MATCHES))
            holes.emplace_back(start, start + length);
    }
    std::sort(holes.begin(), holes.end());

    for (const QTextBlock &b : shown) {
        const QRectF r = editor_->block_rect(b);
        const QTextLayout *layout = b.layout();
        const int at = b.position();
        const bool caret_block = b == caret.block();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine row = layout->lineAt(i);
            const int row_start = at + row.textStart(), row_end = row_start + row.textLength();
            if (row_start >= row_end) continue;
            const bool caret_row = caret_block && row.textStart() <= caret.positionInBlock()
                                   && caret.positionInBlock() <= row.textStart() + row.textLength();
            const qreal y = r.top() + row.y();
            for (const auto &[start, end] : subtract(row_start, row_end, holes)) {
                const qreal x0 = start == row_start ? 0 : r.left() + row.cursorToX(start - at);
                const qreal x1 = end == row_end ? width : r.left() + row.cursorToX(end - at);
                painter.fillRect(QRectF(x0, y, x1 - x0, row.height()), caret_row ? over_band : over);
            }
        }
    }
}

} // namespace lumen
