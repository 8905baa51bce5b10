#pragma once
// The dark and light appearance of the toolkit and of the native window.
#include <QColor>

class QWidget;

namespace lumen {

// The component kit's theme: the Fusion palette, light or dark, for the whole
// application (editor, scroll bars, dialogs, menus).
void set_kit_theme(bool dark);

// The main window's native look: its background colour and, on X11, the
// theme variant hint a server-side title bar follows.
void set_window_appearance(QWidget *window, bool dark);

// The window background of each mode: 0.039 grey or white.
QColor window_background(bool dark);

} // namespace lumen
