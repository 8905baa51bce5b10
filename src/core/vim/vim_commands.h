#pragma once
// Carries out one parsed modal command against the editor.
#include "core/vim/vim_host.h"
#include "core/vim/vim_state.h"

#include <QString>
#include <optional>

namespace lumen {

// Runs `command` `count` times where repeating makes sense (count 0 is read as
// 1). Works on a snapshot of the host's text and cursor taken at the start,
// counting in characters (Unicode scalar values), and converts columns to the
// host's UTF-16 columns at the interface. Writes state.register_ for the
// line/end-of-line deletes, changes and yanks, and sets state.mode to Insert for
// the commands that enter it (ExitInsert expects the parser to have set Normal).
//
// Returns the document's new text for the commands that edit it (o O C cc x dd
// p P D J u Ctrl+r), even when a particular run left it unchanged (x past the
// end of a line, dd on an empty document); nothing for motions, yanks, entering
// Insert mode, paste with an empty register and J on the last line. A returned
// text always equals host.text() afterwards.
std::optional<QString> execute_command(VimCommand command, quint64 count, VimState &state,
                                       VimHost &host);

} // namespace lumen
