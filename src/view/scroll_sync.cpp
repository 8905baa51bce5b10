#include "view/scroll_sync.h"

#include "editor/editor_view.h"
#include "preview/source_lines.h"
#include "preview/plain_text.h"
#include "view/preview_view.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <cmath>

namespace lumen {

namespace {

// The runs of a long text share their block's lines: a place among them is
// spread over their combined height. The first and last run of piece `index`'s
// block when it is such a text, else the piece alone.
std::pair<int, int> text_runs(const PreviewDocument &d, int index)
{
    const Piece p = d.piece(index).piece;
    if (p.kind != PieceKind::Text || (p.first && p.last)) return {index, index};
    return block_of_piece(d, index);
}

} // namespace

ScrollSync::ScrollSync(PreviewView *preview, QObject *parent) : QObject(parent), preview_(preview)
{
    connect(preview_, &PreviewView::scrolled_by_user, this, &ScrollSync::preview_moved);
    connect(preview_, &PreviewView::rendered, this, &ScrollSync::preview_rendered);
}

void ScrollSync::watch_viewport()
{
    // The preview widget itself grows and shrinks as its pieces are laid
    // out; the viewport it scrolls in changes size only with the window.
    QWidget *viewport = preview_->parentWidget();
    if (!viewport || viewport == preview_viewport_) return;
    if (preview_viewport_) preview_viewport_->removeEventFilter(this);
    preview_viewport_ = viewport;
    viewport->installEventFilter(this);
}

void ScrollSync::set_editor(EditorView *editor)
{
    if (editor == this->editor()) return;
    disconnect(scroll_connection_);
    disconnect(edit_connection_);
    if (editor_widget_) editor_widget_->removeEventFilter(this);
    editor_ = editor;
    editor_widget_ = editor ? editor->widget() : nullptr;
    if (editor_widget_) editor_widget_->installEventFilter(this);
    watch_viewport();
    leader_ = Leader::Editor;
    edited_ = false;
    if (!editor) return;
    scroll_connection_ = editor->on_scrolled(this, [this] { editor_moved(); });
    edit_connection_ = editor->on_edited(this, [this] { editor_edited(); });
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

bool ScrollSync::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) refollow_later();
    return QObject::eventFilter(watched, event);
}

void ScrollSync::refollow_later()
{
    // Each side keeps its own place through a resize, but re-wrapped lines
    // and re-laid blocks no longer match each other; a window resize moves
    // both sides one after the other, so wait for the second.
    if (refollow_pending_) return;
    refollow_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refollow_pending_ = false;
            if (leader_ == Leader::Editor) place_preview();
            else place_editor();
        },
        Qt::QueuedConnection);
}

void ScrollSync::show_line(int line)
{
    const PreviewDocument *document = preview_->document();
    if (!document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    leader_ = Leader::Editor;
    preview_->scroll_to_piece(place_of_line(*document, line).piece, 0);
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
    EditorView *editor = this->editor();
    if (!editor || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    if (editor->at_edge(false)) {
        preview_->scroll_to_edge(false);
    } else if (editor->at_edge(true)) {
        preview_->scroll_to_edge(true);
    } else {
        PiecePlace place = place_of_line(*document, editor->top_line());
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
    EditorView *editor = this->editor();
    if (!editor || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    if (preview_->at_edge(false)) {
        editor->scroll_to_edge(false);
    } else if (preview_->at_edge(true)) {
        editor->scroll_to_edge(true);
    } else {
        auto [piece, fraction] = preview_->top_piece();
        const auto [first, last] = text_runs(*document, piece);
        if (last > first) {
            const double top = preview_->piece_top(first);
            const double y = preview_->piece_top(piece) + fraction * preview_->piece_height(piece);
            fraction = (y - top) / std::max(1.0, preview_->piece_top(last) + preview_->piece_height(last) - top);
            piece = first;
        }
        editor->scroll_to_line(line_of_place(*document, {piece, fraction}));
    }
}

void ScrollSync::reveal_cursor_line()
{
    const PreviewDocument *document = preview_->document();
    const EditorView *editor = this->editor();
    if (!editor || !document || document->empty()) return;
    const QScopedValueRollback guard(following_, true);
    preview_->reveal_piece(place_of_line(*document, editor->cursor_line()).piece);
}

} // namespace lumen
