#pragma once
// The program's two update operations: create the checker once at start-up,
// and check when the user asks ("Check for Updates…").
#include "updater/update_checker.h"

class QWidget;

namespace lumen {

// The process-wide checker, or null before init_updater. Set once, never
// replaced and never freed.
UpdateChecker *UPDATER_CONTROLLER();

// Creates the checker with the build's feed address and version. Call once
// after the QApplication exists and before any window opens; a later call
// keeps the checker already there.
void init_updater();
// The same with a given configuration (tests point it at a local server).
void init_updater(UpdaterConfig config);

// Asks the checker to check now; its message is window-modal to
// parent_window. Does nothing when init_updater has not run.
void check_for_updates(QWidget *parent_window);

} // namespace lumen
