#include "workspace/modal_editing.h"

#include "core/vim/vim_commands.h"
#include "workspace/text_input_vim_host.h"

#include <QStringList>
#include <algorithm>

namespace lumen {

namespace {

// A modifier or lock key pressed on its own. Normal mode swallows it, but it
// must not reach the parser: any longer key name cancels a pending count or
// operator, and Shift is pressed on its own before every "G", "$" or "A",
// AltGr before the symbols some layouts put on it, Caps Lock whenever it
// happens to be touched.
bool is_modifier_only(const QString &key)
{
    static const QStringList names{
        QStringLiteral("shift"),    QStringLiteral("control"),  QStringLiteral("alt"),
        QStringLiteral("meta"),     QStringLiteral("altgr"),    QStringLiteral("super"),
        QStringLiteral("hyper"),    QStringLiteral("modeswitch"), QStringLiteral("capslock"),
        QStringLiteral("numlock"),  QStringLiteral("scrolllock"), QStringLiteral("modifier")};
    return names.contains(key);
}

// Ctrl is the Command key here, so Ctrl chords belong to the application's
// shortcuts; Ctrl+R is the one taken, as the modal mode's redo.
bool is_redo_chord(const Keystroke &key) { return key.ctrl && key.key == u"r"; }

} // namespace

void ModalEditing::toggle()
{
    VimState &vim = tabs_.active_document().vim_state;
    vim.enabled = !vim.enabled;
    if (vim.enabled) vim.mode = VimMode::Normal;
    vim.count_buffer.clear();
    vim.pending_g = false;
    vim.pending_operator.reset();
    notify_();
}

void ModalEditing::handle_keystroke(const QString &key, bool shift, bool control)
{
    TabDocument &doc = tabs_.active_document();
    if (doc.is_loading()) return; // its text is still going in
    const std::optional<ParsedCommand> parsed = doc.vim_state.handle_keystroke(key, shift, control);
    if (!parsed) return;
    TextInputVimHost host(*doc.input, doc.content);
    const quint64 revision = doc.content.revision();
    if (std::optional<QString> text = execute_command(parsed->command, parsed->count, doc.vim_state, host)) {
        // The input has mostly reported the change already, and the edit
        // journal holds it; touching the text again would send the preview
        // the whole document.
        if (doc.content.revision() == revision || doc.content != *text) doc.content.set(*text);
    }
    // Also without a text change: the mode and the cursor are on show.
    notify_();
}

namespace {
bool is_function_key(const QString &key)
{
    if (key.size() < 2 || key.size() > 3 || key.front() != u'f') return false;
    return std::all_of(key.begin() + 1, key.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

bool ModalEditing::claims_key(const Keystroke &key) const
{
    const VimState &vim = tabs_.active_document().vim_state;
    if (!vim.enabled || tabs_.active_document().is_loading()) return false;
    if (vim.mode == VimMode::Insert) return !key.ctrl && key.key == u"escape";
    // No command is a function key: the window's own (F7 spelling, F3 find)
    // are explicit commands and work in every mode.
    if (is_function_key(key.key)) return false;
    return !key.ctrl || is_redo_chord(key);
}

bool ModalEditing::intercept(const Keystroke &key)
{
    if (!claims_key(key)) return false;
    if (tabs_.active_document().vim_state.mode == VimMode::Insert) {
        handle_keystroke(QStringLiteral("escape"), false, false);
        return true;
    }
    if (is_modifier_only(key.key)) return true;
    // Meta stands where the design's Control key does; Ctrl itself reaches
    // this point only as redo.
    handle_keystroke(key.key, key.shift, key.meta || is_redo_chord(key));
    return true;
}

} // namespace lumen
