/*
 * Carries out Tab and Shift+Tab on a list item by swapping the line's leading prefix for the one
 * nest_list_item returns. Checks come first and return false with the document untouched; after
 * them the caret is mapped, the prefix replaced in one edit block, and the selection restored.
 */
#include "editor/list_indent.h"

#include "core/writing/list_nesting.h"
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"

#include <QKeyEvent>
#include <QTextBlock>

namespace lumen {

bool nest_list_on_tab(CodeEditor &editor, const QKeyEvent *event)
{
    // Qt reports Shift+Tab as Key_Backtab with Shift still set, so only plain Tab has its
    // modifiers checked.
    const bool outward = event->key() == Qt::Key_Backtab;
    if (!outward && (event->key() != Qt::Key_Tab || event->modifiers() != Qt::NoModifier)) return false;
    if (!editor.user_edits_enabled()) return false;
    QTextCursor c = editor.textCursor();
    const LinePieces &pieces = *editor.pieces();
    const QTextBlock first = pieces.line_start(c.block());
    // Several lines selected: Tab indents them all, as elsewhere.
    if (c.hasSelection() && pieces.line_start(editor.document()->findBlock(c.anchor())) != first) return false;
    // The prefix lies in a line's first piece; so do the lines above's.
    const md::LineState previous = md::LineState::decode(first.previous().isValid() ? first.previous().userState() : -1);
    // Counts whole lines upward, 0 being the item itself: previous() lands on the last piece of
    // the line above, so line_start() must follow each step.
    const writing::LinesAbove above = [&pieces, first](int k) -> std::optional<QString> {
        QTextBlock b = first;
        for (int i = 0; i < k; ++i) {
            b = b.previous();
            if (!b.isValid()) return std::nullopt;
            b = pieces.line_start(b);
        }
        return b.text();
    };
    const auto indent = writing::nest_list_item(first.text(), previous, above, outward);
    if (!indent) return false;
    // The key is still consumed, so no tab character gets typed into the item.
    if (first.text().first(indent->remove) == indent->prefix) return true; // nowhere to go
    const int line_start = first.position();
    const int prefix_end = line_start + int(indent->remove);
    // Replacing 2 characters with 4 gives 2: in a line starting at 100, position 110 becomes 112,
    // and 101 becomes 104.
    const int delta = int(indent->prefix.size() - indent->remove);
    // The caret stays with the text; inside the old prefix it goes to the text's start.
    auto mapped = [&](int pos) {
        if (pos >= prefix_end) return pos + delta;
        return pos >= line_start ? prefix_end + delta : pos;
    };
    // Both ends are read before the edit, which moves c as well.
    const int anchor = mapped(c.anchor());
    const int position = mapped(c.position());
    QTextCursor edit(editor.document());
    edit.beginEditBlock();
    edit.setPosition(line_start);
    edit.setPosition(line_start + int(indent->remove), QTextCursor::KeepAnchor);
    edit.insertText(indent->prefix);
    edit.endEditBlock();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
    editor.ensureCursorVisible();
    return true;
}

} // namespace lumen
