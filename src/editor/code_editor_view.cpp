// The editor's side of EditorView: places in the view as logical lines.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "platform/fonts.h"

#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

namespace lumen {

namespace {

// A logical line held as several blocks (a very long one): the blocks it
// spans and its logical extent.
struct LongLine {
    bool pieced = false;
    int start = 0, end = 0; // logical offsets
};

LongLine long_line(const CodeEditor &editor, const QTextBlock &first, int line)
{
    const LinePieces &pieces = *editor.pieces();
    if (!pieces.any() || !LinePieces::is_continuation(first.next())) return {};
    LongLine l;
    l.pieced = true;
    l.start = pieces.to_logical(first.position());
    const QTextBlock next = editor.line_block(line + 1);
    l.end = next.blockNumber() > first.blockNumber() ? pieces.to_logical(next.position()) - 1 : pieces.length();
    return l;
}

} // namespace

// How far into its line the view is: by wrapped rows, or by characters in a
// line held as several blocks. The scroll bar counts wrapped rows.
double CodeEditor::top_line() const
{
    const int value = verticalScrollBar()->value();
    const QTextBlock block = document()->findBlockByLineNumber(value);
    if (!block.isValid()) return 1;
    const QTextBlock first = pieces_->line_start(block);
    const int line = pieces_->line_number(first);
    const double into = double(std::max(0, value - block.firstLineNumber())) / std::max(1, block.lineCount());
    const LongLine l = long_line(*this, first, line);
    if (!l.pieced) return line + 1 + into;
    const double at = pieces_->to_logical(block.position()) + into * block.length();
    return line + 1 + std::clamp((at - l.start) / std::max(1, l.end - l.start), 0.0, 1.0);
}

void CodeEditor::scroll_to_line(double line)
{
    const int number = std::max(1, int(std::floor(line)));
    const double fraction = std::clamp(line - number, 0.0, 1.0);
    QTextBlock block = line_block(number - 1);
    double into = fraction;
    const LongLine l = long_line(*this, block, number - 1);
    if (l.pieced) {
        const int at = pieces_->to_document(l.start + int(fraction * (l.end - l.start)));
        block = document()->findBlock(at);
        into = double(at - block.position()) / std::max(1, block.length());
    }
    const int wrapped = std::min(block.lineCount() - 1, int(into * std::max(1, block.lineCount())));
    verticalScrollBar()->setValue(block.firstLineNumber() + std::max(0, wrapped));
}

bool CodeEditor::at_edge(bool end) const
{
    const QScrollBar *bar = verticalScrollBar();
    if (!end) return bar->value() <= bar->minimum();
    if (bar->value() >= bar->maximum()) return true;
    // Moving the cursor to the last line (Ctrl+End, G) scrolls only until
    // that line is in view, a row or two short of the range's end: the view
    // shows the end all the same. Measured only within a page of the end,
    // where the blocks in between are few.
    if (bar->maximum() - bar->value() > bar->pageStep()) return false;
    QTextCursor last(document());
    last.movePosition(QTextCursor::End);
    return cursorRect(last).bottom() < viewport()->height();
}

void CodeEditor::scroll_to_edge(bool end)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(end ? bar->maximum() : bar->minimum());
}

void CodeEditor::set_zoom(double factor)
{
    const int px = std::max(1, int(std::lround(FONT_PX * factor)));
    if (font().pixelSize() == px) return;
    setFont(monospace_font(px));
    // The gutter's width follows its digits.
    update_margins();
}

int CodeEditor::cursor_line() const { return int(pieces_->line_column(textCursor().position()).line) + 1; }

// Every scroll of the view repaints it, so the update requests see every
// move, also the ones whose scroll-bar signal Qt holds back; most requests
// (the cursor's blink) leave the value as it was and cost one comparison.
void CodeEditor::check_view_moved()
{
    const int top = verticalScrollBar()->value();
    if (top == shown_top_) return;
    shown_top_ = top;
    emit view_moved();
}

QMetaObject::Connection CodeEditor::on_scrolled(QObject *context, std::function<void()> call)
{
    return connect(this, &CodeEditor::view_moved, context, std::move(call));
}

QMetaObject::Connection CodeEditor::on_edited(QObject *context, std::function<void()> call)
{
    return connect(document(), &QTextDocument::contentsChanged, context, std::move(call));
}

QString CodeEditor::selected_text() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return {};
    return pieces_->text(pieces_->to_logical(c.selectionStart()), pieces_->to_logical(c.selectionEnd()));
}

QMetaObject::Connection CodeEditor::on_selection_changed(QObject *context, std::function<void()> call)
{
    return connect(this, &QPlainTextEdit::selectionChanged, context, std::move(call));
}

} // namespace lumen
