#pragma once
// Edit ▸ "Paste as Markdown" (Ctrl+Alt+V; Ctrl+Shift+V is the modal mode's),
// right after "Paste". Without pandoc it is disabled and says so; a plain
// paste of rich text alone still goes in as its text.
#include <functional>

class QMenu;
class QWidget;

namespace lumen {

// `run` pastes into the focused editor; the shortcut acts while `window` is active.
void add_paste_as_markdown_item(QMenu *edit, QWidget *window, std::function<void()> run);

} // namespace lumen
