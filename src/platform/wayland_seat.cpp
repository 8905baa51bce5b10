/*
 * Decides, from the environment and one short-lived connection to the compositor, whether Qt
 * should use its compose input context. The variables are read into a snapshot, a check on that
 * snapshot says whether to ask at all, and only then is the registry searched for a wl_seat. The
 * outcome is passed on through QT_IM_MODULE, so it must be set before the toolkit reads it.
 */
#include "platform/wayland_seat.h"

#include <QtGlobal>
#include <cstring>
#include <wayland-client.h>

namespace lumen {

WaylandEnvironment WaylandEnvironment::current()
{
    WaylandEnvironment env;
    env.qpa_platform = qgetenv("QT_QPA_PLATFORM");
    env.wayland_display = qgetenv("WAYLAND_DISPLAY");
    env.session_type = qgetenv("XDG_SESSION_TYPE");
    env.wayland_socket = qEnvironmentVariableIsSet("WAYLAND_SOCKET");
    env.im_module_chosen = qEnvironmentVariableIsSet("QT_IM_MODULE");
    return env;
}

// For example, "wayland-egl" passes and "xcb;wayland" does not, even with WAYLAND_DISPLAY set.
bool should_ask_compositor_for_seat(const WaylandEnvironment &env)
{
    if (env.im_module_chosen || env.wayland_socket) return false;
    // QT_QPA_PLATFORM may list fallbacks ("wayland;xcb"); the first one that
    // starts is the one used, so only a list led by Wayland counts.
    if (!env.qpa_platform.isEmpty()) return env.qpa_platform.startsWith("wayland");
    return !env.wayland_display.isEmpty() || env.session_type == "wayland";
}

std::optional<bool> wayland_compositor_has_seat()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) return std::nullopt;
    bool seat = false;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            // Called from within the round trip below, while `seat` is still in scope.
            if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    // One round trip: the compositor announces every global before it answers.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return std::nullopt;
    return seat;
}

void choose_input_context_for_seatless_wayland()
{
    if (!should_ask_compositor_for_seat(WaylandEnvironment::current())) return;
    // An unreachable compositor gives nullopt, which does not equal false, so the variable is left
    // alone.
    if (wayland_compositor_has_seat() == false) qputenv("QT_IM_MODULE", "compose");
}

} // namespace lumen
