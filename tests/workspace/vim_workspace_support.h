#pragma once
// Drives a workspace's modal editing the way the application does: every key
// goes to the modal interceptor first; a key it does not take is typed by the
// (fake) editor, as a real text input would.
#include "core/vim/vim_test_support.h"
#include "support/fakes.h"
#include "workspace/workspace.h"

namespace lumen::test {

// The notation of vim_test_support.h, with C- read as the Ctrl key (the
// Command key on this platform) and "<shift>" as Shift pressed on its own.
inline Keystroke to_keystroke(const Key &key)
{
    Keystroke k;
    k.key = key.name;
    k.shift = key.shift || key.name == u"shift";
    k.ctrl = key.control;
    return k;
}

// What the editor does with a key that reaches it: printable characters and
// Enter are inserted at the cursor; Ctrl chords and other keys change nothing.
inline void type_into(TextInput &input, const Keystroke &key)
{
    QString inserted;
    if (key.key == u"enter") inserted = QStringLiteral("\n");
    else if (key.key.size() == 1 && !key.ctrl) inserted = key.shift ? key.key.toUpper() : key.key;
    if (inserted.isEmpty()) return;
    const QString text = input.text();
    const TextPosition cursor = input.cursor();
    qsizetype offset = 0;
    for (qsizetype line = 0; line < cursor.line; ++line) offset = text.indexOf(u'\n', offset) + 1;
    offset += cursor.column;
    const QString result = text.left(offset) + inserted + text.mid(offset);
    input.replace_text(result, position_of(result, offset + inserted.size()));
}

// Returns whether the modal interceptor took the key.
inline bool press(Workspace &w, const Keystroke &key)
{
    if (w.claims_vim_key(key)) return w.intercept_vim_keys(key);
    type_into(*w.active_document().input, key);
    return false;
}

inline void press_keys(Workspace &w, const QString &notation)
{
    for (const Key &key : parse_keys(notation)) press(w, to_keystroke(key));
}

// Shows `marked` (cursor written as "|") in the active tab as a saved,
// unmodified document.
inline void show_marked(Workspace &w, const QString &marked)
{
    const Marked m = parse_marked(marked);
    TabDocument &doc = w.active_document();
    doc.input->set_text(m.text);
    doc.input->set_cursor(m.cursor);
    doc.content = m.text;
    doc.saved_content = m.text;
}

inline QString marked_text(const Workspace &w)
{
    const TextInput &input = *w.active_document().input;
    return write_marked(input.text(), input.cursor());
}

} // namespace lumen::test
