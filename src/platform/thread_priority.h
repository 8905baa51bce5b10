#pragma once
// Work off the UI thread yields to typing: an export's parse, a file being
// loaded, a save's copy, a preview render. The UI thread and such work
// compete for the same cores whenever the machine has anything else to do;
// at equal priority a running preview render made keystrokes on a 1 MB
// document twice as slow.
//
// Here, not lower: it is a call to the operating system, which the core and
// the preview (pure computation) and the workspace (which reaches threads
// only through the Background interface) leave to this layer. The
// background service and the preview's render thread (through the hook
// its owner, the preview widget, hands it) both call it.
namespace lumen {

// Lowers the calling thread's priority; once per thread, later calls do
// nothing. Linux applies a nice value to the calling thread alone; elsewhere
// this does nothing.
void lower_thread_priority();

} // namespace lumen
