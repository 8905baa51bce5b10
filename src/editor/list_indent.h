#pragma once
// Tab and Shift+Tab on a list item: nests it under the item above or brings
// it back out (core/writing/list_nesting.h decides; this carries it out on
// the editor's document).
class QKeyEvent;

namespace lumen {

class CodeEditor;

// Handles `event` when it is Tab or Shift+Tab with the caret (or a
// selection within one line) on a list item, as one undo step; false leaves
// the key to the editor. Needs user edits enabled.
bool nest_list_on_tab(CodeEditor &editor, const QKeyEvent *event);

} // namespace lumen
