#include "view/scroll_sync.h"

#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "preview/preview_lines.h"
#include "preview/preview_text.h"
#include "view/preview_view.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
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

// The editor's top visible line (from 1) and how far into it the view is:
// by wrapped lines, or by characters in a line held as several blocks. The
// scroll bar counts wrapped lines.
double editor_top_line(const CodeEditor &editor)
{
    const int value = editor.verticalScrollBar()->value();
    const QTextBlock block = editor.document()->findBlockByLineNumber(value);
    if (!block.isValid()) return 1;
    const LinePieces &pieces = *editor.pieces();
    const QTextBlock first = pieces.line_start(block);
    const int line = pieces.line_number(first);
    const double into = double(std::max(0, value - block.firstLineNumber())) / std::max(1, block.lineCount());
    const LongLine l = long_line(editor, first, line);
    if (!l.pieced) return line + 1 + into;
    const double at = pieces.to_logical(block.position()) + into * block.length();
    return line + 1 + std::clamp((at - l.start) / std::max(1, l.end - l.start), 0.0, 1.0);
}

void scroll_editor_to(CodeEditor &editor, double line)
{
    const int number = std::max(1, int(std::floor(line)));
    const double fraction = std::clamp(line - number, 0.0, 1.0);
    QTextBlock block = editor.line_block(number - 1);
    double into = fraction;
    const LongLine l = long_line(editor, block, number - 1);
    if (l.pieced) {
        const int at = editor.pieces()->to_document(l.start + int(fraction * (l.end - l.start)));
        block = editor.document()->findBlock(at);
        into = double(at - block.position()) / std::max(1, block.length());
    }
    const int wrapped = std::min(block.lineCount() - 1, int(into * std::max(1, block.lineCount())));
    editor.verticalScrollBar()->setValue(block.firstLineNumber() + std::max(0, wrapped));
}

// The runs of a long text share their block's lines: a place among them is
// spread over their combined height. The first and last run of piece `index`'s
// block when it is such a text, else the piece alone.
std::pair<int, int> text_runs(const PreviewDocument &d, int index)
{
    const Piece p = d.piece(index).piece;
    if (p.kind != PieceKind::Text || (p.first && p.last)) return {index, index};
    return block_of_piece(d, index);
}

int editor_cursor_line(const CodeEditor &editor)
{
    return int(editor.pieces()->line_column(editor.textCursor().position()).line) + 1;
}

} // namespace

ScrollSync::ScrollSync(PreviewView *preview, QObject *parent) : QObject(parent), preview_(preview)
{
    connect(preview_, &PreviewView::scrolled_by_user, this, &ScrollSync::preview_moved);
    connect(preview_, &PreviewView::rendered, this, &ScrollSync::preview_rendered);
}

void ScrollSync::set_editor(CodeEditor *editor)
{
    if (editor == editor_) return;
    disconnect(scroll_connection_);
    disconnect(edit_connection_);
    editor_ = editor;
    leader_ = Leader::Editor;
    edited_ = false;
    if (!editor) return;
    scroll_connection_ =
        connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollSync::editor_moved);
    edit_connection_ = connect(editor->document(), &QTextDocument::contentsChanged, this, &ScrollSync::editor_edited);
}

void ScrollSync::follow_editor()
{
    leader_ = Leader::Editor;
    place_preview();
}

void ScrollSync::follow_preview()
{
    leader_ = Leader::Preview;
    place_editor();
}

int ScrollSync::source_line_of(int index) const
{
    const PreviewDocument *document = preview_->document();
    if (!document || index < 0 || index >= int(document->piece_count())) return 0;
    return int(std::floor(line_of_place(*document, {index, 0})));
}

void ScrollSync::editor_moved()
{
    if (following_) return;
    leader_ = Leader::Editor;
    place_preview();
}

void ScrollSync::preview_moved()
{
    if (following_) return;
    leader_ = Leader::Preview;
    place_editor();
}

void ScrollSync::editor_edited()
{
    leader_ = Leader::Editor;
    edited_ = true;
}

void ScrollSync::preview_rendered()
{
    // The preview keeps its own place across re-renders; the editor's place
    // wins when the editor leads, and the edited line stays in sight.
    if (leader_ != Leader::Editor) return;
    place_preview();
    if (edited_) reveal_cursor_line();
    edited_ = false;
}

void ScrollSync::place_preview()
{
    const PreviewDocument *document = preview_->document();
    if (!editor_ || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    const QScrollBar *bar = editor_->verticalScrollBar();
    if (bar->value() <= bar->minimum()) {
        preview_->scroll_to_edge(false);
    } else if (bar->value() >= bar->maximum()) {
        preview_->scroll_to_edge(true);
    } else {
        PiecePlace place = place_of_line(*document, editor_top_line(*editor_));
        const auto [first, last] = text_runs(*document, place.piece);
        if (last > first) {
            const double top = preview_->piece_top(first);
            const double y = top + place.fraction * (preview_->piece_top(last) + preview_->piece_height(last) - top);
            int run = first;
            while (run < last && preview_->piece_top(run) + preview_->piece_height(run) <= y) ++run;
            place = {run, (y - preview_->piece_top(run)) / std::max(1.0, preview_->piece_height(run))};
        }
        preview_->scroll_to_piece(place.piece, place.fraction);
    }
}

void ScrollSync::place_editor()
{
    const PreviewDocument *document = preview_->document();
    if (!editor_ || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    QScrollBar *bar = editor_->verticalScrollBar();
    if (preview_->at_edge(false)) {
        bar->setValue(bar->minimum());
    } else if (preview_->at_edge(true)) {
        bar->setValue(bar->maximum());
    } else {
        auto [piece, fraction] = preview_->top_piece();
        const auto [first, last] = text_runs(*document, piece);
        if (last > first) {
            const double top = preview_->piece_top(first);
            const double y = preview_->piece_top(piece) + fraction * preview_->piece_height(piece);
            fraction = (y - top) / std::max(1.0, preview_->piece_top(last) + preview_->piece_height(last) - top);
            piece = first;
        }
        scroll_editor_to(*editor_, line_of_place(*document, {piece, fraction}));
    }
}

void ScrollSync::reveal_cursor_line()
{
    const PreviewDocument *document = preview_->document();
    if (!editor_ || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    preview_->reveal_piece(place_of_line(*document, editor_cursor_line(*editor_)).piece);
}

} // namespace lumen
