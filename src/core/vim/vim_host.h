#pragma once
// The editor as the modal engine sees it. The engine never holds a widget: the
// workspace implements this interface over a tab's text input
// (workspace/text_input_vim_host.h), tests over an in-memory text.
#include "core/text_position.h"

#include <QString>
#include <QtGlobal>

namespace lumen {


// Contract between the engine and the editor.
//
// Lines are separated by U+000A only. The engine hands the host only valid
// positions: line < number of lines, column <= that line's length in UTF-16
// units, never between the two halves of a surrogate pair. The host may report
// any cursor; the engine clamps it to the text.
class VimHost {
public:
    virtual ~VimHost() = default;

    virtual QString text() const = 0;
    virtual TextPosition cursor() const = 0;

    // Moves the cursor (no selection) and gives the editor keyboard focus.
    virtual void set_cursor(TextPosition position) = 0;

    // Selects from `anchor` to `position` (the cursor ends at `position`),
    // for the Visual mode; the editor's own cursor counts no further. An
    // editor without selections just moves its cursor.
    virtual void set_selection(TextPosition anchor, TextPosition position)
    {
        Q_UNUSED(anchor);
        set_cursor(position);
    }

    // Makes `new_text` the editor's whole text as ONE step of the editor's own
    // undo history, then places the cursor as set_cursor does. Called only when
    // `new_text` differs from text(). The host should apply just the changed
    // range (common prefix and suffix kept) so that scrolling, folding and the
    // undo step stay small; the result must equal `new_text` exactly. Whether
    // the editor reports this as a user edit is the host's choice: the caller
    // of execute_command stores the returned text itself.
    virtual void replace_text(const QString &new_text, TextPosition cursor_after) = 0;

    // One step of the editor's own undo or redo history, as its key binding
    // would do it. Returns false, changing nothing, when there is no step left;
    // the engine stops repeating there, so a huge count cannot spin.
    virtual bool undo() = 0;
    virtual bool redo() = 0;
};

} // namespace lumen
