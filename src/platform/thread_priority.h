#pragma once
// Work off the UI thread yields to typing: an export's parse, a file being
// loaded, a save's copy, a preview render. The UI thread and such work
// compete for the same cores whenever the machine has anything else to do;
// at equal priority a running preview render made keystrokes on a 1 MB
// document twice as slow.
//
// Here, not lower: it is a call to the operating system, which the core and
// the preview (pure computation) and the workspace (whose background service
// takes it as the hook each of its threads starts with) leave to this layer.
namespace lumen {

// Lowers the calling thread's priority; once per thread, later calls do
// nothing. Linux applies a nice value to the calling thread alone; elsewhere
// this does nothing.
void lower_thread_priority();

} // namespace lumen
