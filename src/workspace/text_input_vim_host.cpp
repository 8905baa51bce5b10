/*
 * Passes the modal engine's commands on to the borrowed input, while text() comes from the
 * snapshot. Moving the cursor, selecting or replacing text also gives the input focus; undo, redo
 * and the reads leave focus where it was.
 */
#include "workspace/text_input_vim_host.h"

namespace lumen {

QString TextInputVimHost::text() const { return content_.toString(); }

TextPosition TextInputVimHost::cursor() const { return input_.cursor(); }

void TextInputVimHost::set_cursor(TextPosition position)
{
    input_.set_cursor(position);
    input_.focus();
}

void TextInputVimHost::set_selection(TextPosition anchor, TextPosition position)
{
    input_.set_selection(anchor, position);
    input_.focus();
}

void TextInputVimHost::replace_text(const QString &new_text, TextPosition cursor_after)
{
    input_.replace_text(new_text, cursor_after);
    input_.focus();
}

bool TextInputVimHost::undo() { return input_.undo(); }

bool TextInputVimHost::redo() { return input_.redo(); }

} // namespace lumen
