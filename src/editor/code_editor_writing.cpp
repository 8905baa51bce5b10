// The editor's writing modes: focus, typewriter scrolling and the reading
// column. None of them lays out more than the lines on screen.
#include "core/writing/reading_column.h"
#include "editor/code_editor.h"
#include "editor/focus_dimmer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace lumen {

void CodeEditor::set_writing_look(const WritingLook &look)
{
    if (look == look_) return;
    const WritingLook before = look_;
    look_ = look;
    if (look.reading_column != before.reading_column) update_margins();
    if (look.focus != before.focus) {
        dimmer_->set_unit(look.focus);
        dimmer_->focus_moved();
        viewport()->update();
    }
    if (look.typewriter != before.typewriter) {
        // Qt then lets the view scroll past the end; limit_overscroll keeps
        // that to half a screen.
        setCenterOnScroll(look.typewriter);
        if (!look.typewriter && top_pad_ != 0) {
            top_pad_ = 0;
            update_margins();
        }
        hold_caret_at_middle();
    }
}

int CodeEditor::reading_column_width() const
{
    const double chars = writing::READING_COLUMN_CHARS * fontMetrics().averageCharWidth();
    return int(std::lround(chars + 2 * document()->documentMargin()));
}

void CodeEditor::hold_caret_at_middle()
{
    if (!look_.typewriter || centering_ || !isVisible()) return;
    // Not while the mouse selects: the text would move under the pointer
    // and the selection run away. The release brings the caret back.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    centering_ = true;
    // The middle of the editor's whole height, the room above included.
    const int middle = (viewport()->height() + top_pad_) / 2;
    const int depth = caret_depth(middle);
    const int pad = depth >= 0 ? middle - depth : 0;
    if (pad != top_pad_) {
        top_pad_ = pad;
        update_margins();
    }
    if (pad > 0) {
        verticalScrollBar()->setValue(0);
    } else {
        // Most keys leave the caret's row where it was: Qt's centring walks
        // half a screen of blocks to find that out.
        const int off = cursorRect().center().y() - viewport()->height() / 2;
        if (std::abs(off) > fontMetrics().lineSpacing() / 2) centerCursor();
    }
    centering_ = false;
}

int CodeEditor::caret_depth(int limit) const
{
    const QTextCursor caret = textCursor();
    const QTextBlock target = caret.block();
    qreal y = document()->documentMargin();
    for (QTextBlock b = document()->firstBlock(); b.isValid() && b != target; b = b.next()) {
        y += blockBoundingRect(b).height();
        if (y > limit) return -1;
    }
    blockBoundingRect(target); // lays it out
    const QTextLine row = target.layout()->lineForTextPosition(caret.positionInBlock());
    if (row.isValid()) y += row.y() + row.height() / 2;
    return y > limit ? -1 : int(std::lround(y));
}

void CodeEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    // The buttons are still held while their release is handled.
    QMetaObject::invokeMethod(this, &CodeEditor::hold_caret_at_middle, Qt::QueuedConnection);
}

void CodeEditor::limit_overscroll()
{
    if (!look_.typewriter) return;
    // Qt's own range with centring on reaches a whole screen past the end;
    // the last line needs only to reach the middle (a row of slack: the
    // middle may fall on a row's lower half).
    QScrollBar *bar = verticalScrollBar();
    const int rows_above_middle = viewport()->height() / 2 / std::max(1, fontMetrics().lineSpacing());
    const int limit = std::max(0, document()->lineCount() - rows_above_middle);
    if (bar->maximum() > limit) bar->setMaximum(limit);
}

void CodeEditor::follow_focus()
{
    if (dimmer_->active() && dimmer_->focus_moved()) viewport()->update();
}

} // namespace lumen
