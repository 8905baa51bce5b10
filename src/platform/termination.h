#pragma once
// Ending on a termination signal the way Quit ends, without its prompts:
// SIGTERM (a logout, `kill`), SIGHUP (the terminal went away) and SIGINT
// (Ctrl+C in a terminal) make the event loop return, so that owners release
// what they hold on disk (the PDF renderer's temporary folder). Unsaved
// edits are lost as before; only the leftovers go.
#include <QObject>

namespace lumen {

// Call once, after the application object exists. The handler itself only
// writes to a pipe; the quit happens on the UI thread. A second signal while
// the first is being handled ends the process at once.
void quit_on_termination_signals();

} // namespace lumen
