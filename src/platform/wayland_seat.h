#pragma once
// Qt 6.4's Wayland input context asks the compositor's first seat for its text
// input without checking that a seat exists. On a compositor that offers none
// (a headless or kiosk session) the first empty line the editor draws asks the
// input method for its direction, and the program crashes. A session with no
// seat has no keyboard to compose text with either, so before the toolkit
// starts the program asks the compositor, and picks Qt's compose input context
// when there is no seat to talk to.
#include <QByteArray>
#include <optional>

namespace lumen {

// What decides where the toolkit will run and how the compositor is reached.
struct WaylandEnvironment {
    QByteArray qpa_platform;   // QT_QPA_PLATFORM
    QByteArray wayland_display; // WAYLAND_DISPLAY
    QByteArray session_type;    // XDG_SESSION_TYPE
    bool wayland_socket = false; // WAYLAND_SOCKET is set
    bool im_module_chosen = false; // QT_IM_MODULE is set, even to nothing

    static WaylandEnvironment current();
};

// True when the compositor should be asked about its seats: the toolkit may
// start on Wayland, the user has chosen no input method, and asking cannot
// take anything from the toolkit (a socket handed over in WAYLAND_SOCKET can
// be connected to only once).
bool should_ask_compositor_for_seat(const WaylandEnvironment &env);

// Whether the compositor named by the environment offers a wl_seat; nothing
// when it cannot be reached (the toolkit will then say why itself).
std::optional<bool> wayland_compositor_has_seat();

// Run before QApplication exists.
void choose_input_context_for_seatless_wayland();

} // namespace lumen
