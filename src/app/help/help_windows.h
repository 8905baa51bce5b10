#pragma once
// The Help menu and its two windows: "Keyboard Shortcuts", the list of every
// key the main window takes (help/shortcuts_list.h), and "Markdown
// Reference", one page on what this editor's Markdown renders.
class QAction;
class QMenuBar;
class QWidget;

namespace lumen {

void add_help_menu(QMenuBar *bar, QAction *shortcuts, QAction *reference);

// Each opens its window beside `main_window`, or brings it forward when it
// is open already. The window belongs to `main_window` and goes with it.
void open_shortcuts_window(QWidget *main_window);
void open_markdown_reference(QWidget *main_window);

} // namespace lumen
