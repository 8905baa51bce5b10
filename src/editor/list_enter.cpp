#include "editor/list_enter.h"

#include "core/markdown/markdown_syntax.h"
#include "core/writing/list_continuation.h"
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace lumen {

bool continue_list_on_enter(CodeEditor &editor, const QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !editor.user_edits_enabled())
        return false;
    QTextCursor c = editor.textCursor();
    if (c.hasSelection()) return false;
    const LinePieces &pieces = *editor.pieces();
    const QTextBlock first = pieces.line_start(c.block());
    // A line held in pieces is long text, never a bare marker; its prefix is
    // in the first piece, and the cursor is past it when in a later one.
    const bool pieced = first != pieces.line_end(first);
    const int column = c.block() == first ? c.positionInBlock() : first.length();
    const md::LineState previous = md::LineState::decode(first.previous().isValid() ? first.previous().userState() : -1);
    const auto enter = writing::list_enter(first.text(), column, previous);
    if (!enter) return false;
    if (enter->action == writing::ListEnter::Action::End && pieced) return false;
    c.beginEditBlock();
    if (enter->action == writing::ListEnter::Action::End) {
        // The emptied line parts what follows from the list or quote: typed
        // right under it, a paragraph would be read as part of the last item
        // (a lazy continuation line).
        c.setPosition(first.position());
        c.setPosition(first.position() + first.length() - 1, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("\n"));
    } else {
        c.insertText(enter->insert);
    }
    c.endEditBlock();
    editor.setTextCursor(c);
    editor.ensureCursorVisible();
    return true;
}

} // namespace lumen
