/*
 * Sets up a plain-text editor and keeps it from taking anything dragged in that carries URLs,
 * which is left to the widgets around it.
 */
#include "platform/code_editor.h"

#include "platform/fonts.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace lumen {

CodeEditor::CodeEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(monospace_font(14));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setCenterOnScroll(false);
    // The QTextDocument's own undo stack is the editor's undo history.
    document()->setUndoRedoEnabled(true);
    document()->setDocumentMargin(12);
}

bool CodeEditor::canInsertFromMimeData(const QMimeData *source) const
{
    if (source->hasUrls()) return false;
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void CodeEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // Ignoring the event lets Qt offer the drag to the parent widget. URLs decide even when text
    // comes with them, so a link dragged with its title is refused too; enter, move and drop must
    // agree.
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dragEnterEvent(event);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dragMoveEvent(event);
}

void CodeEditor::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls()) { event->ignore(); return; }
    QPlainTextEdit::dropEvent(event);
}

} // namespace lumen
