#pragma once
// Enter in a list item or a block quote: continues the list or the quote, or
// ends it on an item that holds only its marker (core/writing/list_continuation.h
// decides; this carries it out on the editor's document).
class QKeyEvent;

namespace lumen {

class CodeEditor;

// Handles `event` when it is a plain Enter that a list or a quote takes,
// as one undo step; false leaves the key to the editor. Needs user edits
// enabled (the modal Normal mode never gets here with them).
bool continue_list_on_enter(CodeEditor &editor, const QKeyEvent *event);

} // namespace lumen
