#include "support/app_window.h"
#include "support/window_parts.h"

#include <QElapsedTimer>

#include "editor/code_editor.h"
#include "support/workspace_helpers.h"
#include "view/main_window.h"
#include "view/tab_bar.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// QTest's own key functions for windows run the event loop after every key.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace lumen::test {

AppWindow::AppWindow(Fakes fakes, const QStringList &open_paths)
{
    // As a launch hands them over: the same entry point the desktop uses.
    if (!open_paths.isEmpty()) handle_open_urls(open_paths, queue_);
    if (fakes & AnswerDialogs) fake_dialogs_ = std::make_unique<test::FakeDialogs>();
    if (fakes & VirtualTime) fake_timers_ = std::make_unique<test::FakeTimers>();
    if (fakes & HeldReads) {
        fake_background_ = std::make_unique<test::FakeBackground>();
        fake_background_->hold = true;
    }
    app_ = std::make_unique<LumenApp>(queue_);
    if (fake_dialogs_) app_->set_dialogs(fake_dialogs_.get());
    if (fake_timers_) app_->set_timers(fake_timers_.get());
    if (fake_background_) app_->set_background(fake_background_.get());
    app_->setup();
    // The named document goes in over a few turns of the event loop; tests
    // act on it as a user would, once it is there.
    if (!open_paths.isEmpty()) wait_loaded();
}

// The application goes first: its workspace still holds the fake services.
AppWindow::~AppWindow() { app_.reset(); }

bool AppWindow::wait_active() const
{
    if (!QTest::qWaitForWindowActive(window())) return false;
    // The window is active before its first focus-in reaches the editor,
    // and the dictionaries come after its first frame.
    return QTest::qWaitFor([this] { return QApplication::focusWidget() != nullptr && app_->spelling()->ready(); });
}

MainWindow *AppWindow::window() const { return app_->main_window(); }
Workspace &AppWindow::workspace() const { return *app_->workspace(); }
TabDocument &AppWindow::doc() const { return workspace().active_document(); }
CodeEditor *AppWindow::editor() const { return qobject_cast<CodeEditor *>(doc().input->widget()); }
QWidget *AppWindow::focus() const { return QApplication::focusWidget(); }

namespace {
// The window that has the keyboard: a popup or a dialog when one is open.
QWindow *key_window(MainWindow *main)
{
    if (QWidget *popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWidget *modal = QApplication::activeModalWidget()) return modal->windowHandle();
    if (QWindow *w = QGuiApplication::focusWindow()) return w;
    return main->windowHandle();
}
} // namespace

void AppWindow::key(Qt::Key key, Qt::KeyboardModifiers mods) const
{
    QTest::keyClick(key_window(window()), key, mods);
}

void AppWindow::keys(const QString &text) const
{
    for (const QChar c : text) {
        QWindow *to = key_window(window());
        if (c.unicode() < 0x80 && c.unicode() >= 0x20) {
            QTest::keyClick(to, char(c.unicode()));
        } else if (c == u'\n') {
            QTest::keyClick(to, Qt::Key_Return);
        } else if (c == u'\t') {
            QTest::keyClick(to, Qt::Key_Tab);
        } else {
            // Text with no key of its own, as an input method sends it.
            QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void AppWindow::queue_key(Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) const
{
    QWindow *to = key_window(window());
    qt_handleKeyEvent(to, QEvent::KeyPress, key, mods, text, false, 1);
    qt_handleKeyEvent(to, QEvent::KeyRelease, key, mods, text, false, 1);
}

void AppWindow::queue_keys(const QString &letters) const
{
    // Qt's code for a printable ASCII key is its upper-case character.
    for (const QChar c : letters) queue_key(Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

void AppWindow::native_key(int key, quint32 keysym, Qt::KeyboardModifiers mods) const
{
    QWindow *to = key_window(window());
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, mods, 0, keysym, 0, QString());
        QCoreApplication::sendEvent(to, &e);
    }
}

void AppWindow::click(QWidget *widget, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods) const
{
    if (pos == QPoint(-1, -1)) pos = widget->rect().center();
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), button, mods, widget->mapTo(top, pos));
}

QMenu *AppWindow::open_menu(const QString &menu_title) const
{
    QMenuBar *bar = window()->menuBar();
    QAction *menu_action = nullptr;
    for (QAction *a : bar->actions())
        if (a->text() == menu_title) menu_action = a;
    if (!menu_action || !menu_action->menu()) return nullptr;
    QMenu *menu = menu_action->menu();
    click(bar, bar->actionGeometry(menu_action).center());
    return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

bool AppWindow::pick_menu_item(const QString &menu_title, const QString &item) const
{
    QMenu *menu = open_menu(menu_title);
    if (!menu) return false;
    for (QAction *a : menu->actions()) {
        if (a->text() != item) continue;
        click(menu, menu->actionGeometry(a).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }
    menu->close();
    return false;
}

bool AppWindow::pick_menu_item(const QString &menu_title, const QString &submenu, const QString &item) const
{
    QMenu *menu = open_menu(menu_title);
    if (!menu) return false;
    for (QAction *a : menu->actions()) {
        if (a->text() != submenu || !a->menu()) continue;
        QMenu *sub = a->menu();
        click(menu, menu->actionGeometry(a).center());
        if (!QTest::qWaitFor([sub] { return sub->isVisible(); })) break;
        for (QAction *b : sub->actions()) {
            if (b->text() != item) continue;
            click(sub, sub->actionGeometry(b).center());
            return QTest::qWaitFor([menu] { return !menu->isVisible(); });
        }
        break;
    }
    menu->close();
    return false;
}

QStringList AppWindow::tab_labels() const
{
    window()->flush_updates();
    QStringList out;
    for (const Tab &t : workspace().tabs()) out.append(tab_bar_of(window())->button(t.id)->label());
    return out;
}

QString AppWindow::toast() const { return workspace().toast_message().value_or(QString()); }

void AppWindow::hand_over(const QStringList &open_paths) { handle_open_urls(open_paths, queue_); }

bool AppWindow::window_manager_activates() const
{
    window()->activateWindow();
    return QTest::qWaitForWindowActive(window());
}

void AppWindow::open_into_new_tab(const QString &path)
{
    if (!fake_dialogs_) {
        test::open_into_new_tab(workspace(), path);
    } else {
        key(Qt::Key_O, Qt::ControlModifier);
        if (fake_dialogs_->has_request() && fake_dialogs_->front().kind == test::FakeDialogs::Request::Open)
            fake_dialogs_->answer_path(path);
    }
    wait_loaded();
}

bool AppWindow::wait_loaded() const
{
    // The file is read in the background, then the editor takes it over a
    // few turns of the event loop, as the user sees it.
    QElapsedTimer clock;
    clock.start();
    const auto in = [this] { return !doc().is_loading() && !doc().input->filling(); };
    while (!in() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (fake_timers_) fake_timers_->advance(0);
    }
    return in();
}

} // namespace lumen::test
