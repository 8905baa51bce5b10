#include "workspace/formatting.h"

namespace lumen {

bool Formatting::apply(writing::Format format, const QString &clipboard)
{
    TabDocument &doc = tabs_.active_document();
    if (doc.is_loading()) return false; // its text is still going in
    const TextSelection selection = doc.input->selection();
    // A command the user gives, not a keystroke: one whole copy of the text is fine.
    const QString text = doc.content.toString();
    const auto edit = writing::format_text(format, text, selection, clipboard);
    if (!edit) return false;
    // The input reports the edit like typing, so `content` follows it.
    doc.input->replace_range(edit->from, edit->to, edit->replacement, edit->after);
    doc.input->focus();
    if (doc.vim_state.mode == VimMode::Visual) doc.vim_state.mode = VimMode::Normal;
    notify_();
    return true;
}

} // namespace lumen
