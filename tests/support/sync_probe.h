#pragma once
// Reading where the editor and the preview of the whole window stand, for
// the tests of what moves them: the editor's top line as drawn, the piece
// at the preview's top, and whether that piece shows a given line.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "preview/source_lines.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "view/preview_view.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace lumen::test {

// The window caught up with the workspace, its preview rendered and laid out.
inline void settle(AppWindow &a)
{
    for (int i = 0; i < 3; ++i) {
        a.window()->flush_updates();
        a.window()->preview()->flush();
        QCoreApplication::processEvents();
    }
}

// Mouse wheel notches over the middle of `widget`, delivered to the window;
// positive scrolls down.
inline void wheel(QWidget *widget, int notches, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *top = widget->window();
    const QPoint local = widget->mapTo(top, widget->rect().center());
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(local, top->mapToGlobal(local), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                          Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(top->windowHandle(), &event);
        QCoreApplication::processEvents();
    }
}

// The source line (from 1) at the top of the editor's view, read from
// where the text is drawn.
inline int editor_top_line(CodeEditor *editor)
{
    return int(editor->pieces()->line_column(editor->cursorForPosition(QPoint(4, 1)).position()).line) + 1;
}

inline int cursor_line(CodeEditor *editor)
{
    return int(editor->pieces()->line_column(editor->textCursor().position()).line) + 1;
}

// Whether piece `index` shows `line`: its lines hold it, or the line lies in
// the gap of blank lines just above the piece.
inline bool shows_line(const PreviewDocument &c, int index, int line)
{
    int i = index;
    while (i + 1 < c.piece_count() && c.piece(i).piece.first_line == 0) ++i; // a list's spacer
    const Piece &p = c.piece(i).piece;
    if (p.first_line <= line && line <= p.last_line) return true;
    if (line > p.first_line) return false;
    int before = i - 1;
    while (before >= 0 && c.piece(before).piece.first_line == 0) --before;
    return before < 0 || c.piece(before).piece.last_line < line;
}

inline QString describe(const PreviewDocument &c, int index)
{
    const Piece &p = c.piece(index).piece;
    return QStringLiteral("piece %1 (lines %2-%3)").arg(index).arg(p.first_line).arg(p.last_line);
}

} // namespace lumen::test
