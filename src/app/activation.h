#pragma once
// Bringing the main window forward for a launch that handed its documents to
// this running instance, with the token the launcher gave that launch.
#include <QByteArray>

class QWidget;

namespace lumen {

// Raises and activates `window`. With a token, the desktop lets the window
// take focus for the launch and ends the launch's busy feedback: on Wayland
// the token goes to Qt's xdg-activation request (Qt takes it from
// XDG_ACTIVATION_TOKEN when a window asks to be activated); on X11 the window
// carries it as _NET_STARTUP_ID, a second activation request carries the
// launch's time, and the launch's startup notification is completed (the
// "remove" message, which Qt only sends for a window being mapped).
void activate_for_launch(QWidget *window, const QByteArray &token);

// The launch's X server time from a startup id ("..._TIME<n>"), 0 when absent.
unsigned long startup_id_time(const QByteArray &token);

} // namespace lumen
