#pragma once
// The whole application in one offscreen window, driven as a user drives it:
// keys go to the window's platform handle, so they pass the shortcut map, the
// application's key filter and the focused widget in the order a real key
// press does; clicks land at a point of the window, not on a widget's slot.
#include "app/lumen_app.h"
#include "support/fakes.h"

#include <QStringList>
#include <memory>

class QMenu;
class QWidget;

namespace lumen {
class CodeEditor;
class MainWindow;
class Workspace;
struct TabDocument;
} // namespace lumen

namespace lumen::test {

class AppWindow {
public:
    // Which services the test answers itself; the rest are the real ones.
    // HeldReads: background work (reading a file) waits for background()->finish_next().
    enum Fake { RealServices = 0, AnswerDialogs = 1, VirtualTime = 2, HeldReads = 4 };
    Q_DECLARE_FLAGS(Fakes, Fake)

    // `open_paths` (paths or file URLs) wait in the start-up queue, as a launch hands them over.
    explicit AppWindow(Fakes fakes = RealServices, const QStringList &open_paths = {});
    ~AppWindow();
    AppWindow(const AppWindow &) = delete;
    AppWindow &operator=(const AppWindow &) = delete;

    // True once the window is shown and active, so keys reach it.
    [[nodiscard]] bool wait_active() const;

    LumenApp &app() { return *app_; }
    MainWindow *window() const;
    Workspace &workspace() const;
    TabDocument &doc() const;
    CodeEditor *editor() const; // the active tab's
    QWidget *focus() const;

    // Keys and text pressed on the keyboard, delivered to the window.
    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) const;
    void keys(const QString &text) const;
    void type(const QString &text) const { keys(text); }
    // The same keys handed over back to back with no event loop run between
    // them, as they arrive when the user types faster than the window
    // repaints. `letters` are printable ASCII.
    void queue_key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {}) const;
    void queue_keys(const QString &letters) const;
    // A key as the X server reports it: its keysym rides along, and keys Qt
    // has no code for arrive as code 0.
    void native_key(int key, quint32 keysym, Qt::KeyboardModifiers mods) const;
    // A left click (or another button) at `pos` of `widget`, its centre by default.
    void click(QWidget *widget, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) const;
    // Picks an item of the menu bar's `menu` ("Edit") as a click on it would.
    bool pick_menu_item(const QString &menu, const QString &item) const;
    // The same for `item` of the submenu `submenu` of `menu`.
    bool pick_menu_item(const QString &menu, const QString &submenu, const QString &item) const;

    // What the window shows once it has caught up with the workspace.
    QStringList tab_labels() const;
    QString toast() const;

    // Paths or file URLs handed over by the desktop while the window runs.
    void hand_over(const QStringList &open_paths);
    // What a window manager does once a window in front of ours closes; the
    // offscreen platform has none. True once the main window is active again.
    [[nodiscard]] bool window_manager_activates() const;

    // Opens `path` into a new tab through File > Open's key: the panel is
    // answered with the path when the dialogs are fakes, else the path is
    // handed over the way a chosen one is.
    // It returns once the file is all in (or could not be read).
    void open_into_new_tab(const QString &path);
    // Until the active tab's file is all in; false if it never was.
    bool wait_loaded() const;

    test::FakeDialogs *dialogs() { return fake_dialogs_.get(); }
    test::FakeTimers *timers() { return fake_timers_.get(); }
    test::FakeBackground *background() { return fake_background_.get(); }

private:
    // The menu bar's `menu_title` menu opened by a click on its title; null
    // when there is none or it did not open.
    QMenu *open_menu(const QString &menu_title) const;
    OpenUrlQueue queue_;
    std::unique_ptr<test::FakeDialogs> fake_dialogs_;
    std::unique_ptr<test::FakeTimers> fake_timers_;
    std::unique_ptr<test::FakeBackground> fake_background_;
    std::unique_ptr<LumenApp> app_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AppWindow::Fakes)

} // namespace lumen::test
