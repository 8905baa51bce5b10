#pragma once
// The View menu's writing modes: "Full Screen" (F11), "Focus" (F8) with its
// unit (Paragraph, Sentence, Line), "Typewriter Scrolling" (F9), "Reading
// Column" and "Distraction-Free" (Ctrl+Shift+F). The keys act while `window`
// is active, in every modal mode (none of them is a modal command).
class QMenu;
class QWidget;

namespace lumen {

class WritingModes;

// Appends the items to `view`; their checks follow `modes`.
void add_writing_items(QMenu *view, WritingModes &modes, QWidget *window);

} // namespace lumen
