#include "app/activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstring>
#include <memory>

namespace lumen {

namespace {

xcb_atom_t intern(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, quint16(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The startup-notification protocol's message: the text with its NUL, in
// 20-byte pieces of client messages to the root window, the first of type
// _NET_STARTUP_INFO_BEGIN. The token was checked to hold no spaces, quotes
// or backslashes, so it needs no quoting.
void send_startup_message(xcb_connection_t *connection, xcb_window_t root, const QByteArray &text)
{
    const xcb_atom_t begin = intern(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = intern(connection, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) return;
    const QByteArray data = text + '\0';
    for (qsizetype sent = 0; sent < data.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.type = sent == 0 ? begin : more;
        event.window = root;
        std::memcpy(event.data.data8, data.constData() + sent, size_t(qMin<qsizetype>(20, data.size() - sent)));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
}

void use_token_on_x11(QWidget *window, const QByteArray &token)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t startup_id = intern(connection, "_NET_STARTUP_ID");
    const xcb_atom_t utf8 = intern(connection, "UTF8_STRING");
    if (startup_id != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, startup_id, utf8, 8, quint32(token.size()),
                            token.constData());
    const xcb_screen_t *root_screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!root_screen) return;
    // Qt's own activation request carries the time of the last event this
    // instance saw, which a window manager that prevents focus stealing may
    // find too old; the launch's time says the user asked for this window.
    const xcb_atom_t active = intern(connection, "_NET_ACTIVE_WINDOW");
    if (const unsigned long time = startup_id_time(token); time && active != XCB_ATOM_NONE) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.type = active;
        event.window = id;
        event.data.data32[0] = 1; // from an application
        event.data.data32[1] = quint32(time);
        xcb_send_event(connection, false, root_screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    }
    send_startup_message(connection, root_screen->root, "remove: ID=" + token);
    xcb_flush(connection);
}

} // namespace

unsigned long startup_id_time(const QByteArray &token)
{
    const qsizetype at = token.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const unsigned long time = token.mid(at + 5).toULong(&ok);
    return ok && time <= 0xffffffffUL ? time : 0;
}

void activate_for_launch(QWidget *window, const QByteArray &token)
{
    if (!window) return;
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    const QString platform = QGuiApplication::platformName();
    // Qt's Wayland plugin uses the token for the next activation request and
    // then drops it.
    if (!token.isEmpty() && platform.startsWith(u"wayland")) qputenv("XDG_ACTIVATION_TOKEN", token);
    window->raise();
    window->activateWindow();
    if (!token.isEmpty() && platform == u"xcb") use_token_on_x11(window, token);
}

} // namespace lumen
