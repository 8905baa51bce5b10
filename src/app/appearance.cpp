/*
 * Applies the dark or light look at two levels: the palette of the whole application, and the
 * background and title bar hint of one window. LumenApp::apply_appearance sets the application
 * palette first and then the window, whose own background colour overrides the general one. No
 * mode is remembered here; the caller passes it each time.
 */
#include "app/appearance.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace lumen {

void set_kit_theme(bool dark)
{
    // Styles and widget palettes need a QApplication, so under a plainer application object this
    // does nothing.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
    // Replaces the style only when it is not Fusion yet, so switching modes does not rebuild it.
    // This must come before the light branch, which reads the current style's standard palette.
    if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    if (dark) {
        const QColor window(0x17, 0x17, 0x17), base(0x0A, 0x0A, 0x0A), text(0xED, 0xED, 0xED);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, QColor(0x26, 0x26, 0x26));
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::BrightText, Qt::white);
        p.setColor(QPalette::ToolTipBase, window);
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::PlaceholderText, QColor(0x73, 0x73, 0x73));
        p.setColor(QPalette::Highlight, QColor(0x2A, 0x4F, 0x73));
        p.setColor(QPalette::HighlightedText, text);
        p.setColor(QPalette::Link, QColor(0x67, 0xA8, 0xE4));
        p.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
        p.setColor(QPalette::Dark, QColor(0x0A, 0x0A, 0x0A));
        p.setColor(QPalette::Light, QColor(0x4D, 0x4D, 0x4D));
        // setColor without a group writes all groups, so these greys must follow the general
        // colours: disabled Text is first 0xED, then 0x73.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x73, 0x73, 0x73));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x73, 0x73, 0x73));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x73, 0x73, 0x73));
    } else {
        // Roles not set below keep the style's standard colours.
        p = QApplication::style()->standardPalette();
        p.setColor(QPalette::Window, QColor(0xFA, 0xFA, 0xFA));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x17, 0x17, 0x17));
        p.setColor(QPalette::WindowText, QColor(0x17, 0x17, 0x17));
        p.setColor(QPalette::Highlight, QColor(0xB9, 0xD7, 0xF3));
        p.setColor(QPalette::HighlightedText, QColor(0x17, 0x17, 0x17));
        p.setColor(QPalette::Link, QColor(0x22, 0x76, 0xC3));
    }
    QApplication::setPalette(p);
}

namespace {

// Server-side decorations (GTK-themed window managers, Mutter) read this
// property to draw a dark or light title bar for the window.
void set_gtk_theme_variant(QWidget *window, bool dark)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return; // not X11 (Wayland, offscreen): nothing to do
    xcb_connection_t *connection = x11->connection();
    if (!connection) return;
    static constexpr char name[] = "_GTK_THEME_VARIANT";
    static constexpr char utf8_name[] = "UTF8_STRING";
    auto property = xcb_intern_atom(connection, false, sizeof(name) - 1, name);
    auto utf8 = xcb_intern_atom(connection, false, sizeof(utf8_name) - 1, utf8_name);
    // Both requests went out before either reply is awaited, so the two lookups share one wait.
    xcb_intern_atom_reply_t *property_reply = xcb_intern_atom_reply(connection, property, nullptr);
    xcb_intern_atom_reply_t *utf8_reply = xcb_intern_atom_reply(connection, utf8, nullptr);
    if (property_reply && utf8_reply) {
        const QByteArray value = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
        // winId() creates the native window if there is none yet, so the hint can be set before
        // the window is shown. Format 8 makes the length a byte count: 4 for "dark", 5 for
        // "light".
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                            property_reply->atom, utf8_reply->atom, 8, quint32(value.size()), value.constData());
        // XCB buffers requests; flushing sends the change now.
        xcb_flush(connection);
    }
    // The caller owns XCB replies, and free accepts the null of a failed lookup.
    free(property_reply);
    free(utf8_reply);
}

} // namespace

QColor window_background(bool dark)
{
    // Differs from the application palette's Window role, which is 0x17 grey when dark and 0xFA
    // when light.
    return dark ? QColor::fromRgbF(0.039f, 0.039f, 0.039f) : QColor(Qt::white);
}

void set_window_appearance(QWidget *window, bool dark)
{
    if (!window) return;
    // Starts from the window's current palette so that only the background role changes.
    QPalette p = window->palette();
    p.setColor(QPalette::Window, window_background(dark));
    window->setPalette(p);
    window->setAutoFillBackground(true);
    set_gtk_theme_variant(window, dark);
}

} // namespace lumen
