// Where typed keys go after the actions that change which editor is on
// show. Every key is handed to the window as the platform hands it over, not
// to a widget, and the keys behind an action are queued without running the
// event loop in between, as they are when the user types fast.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "support/visible_windows.h"
#include "view/main_window.h"
#include "view/tab_bar.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;
using lumen::test::AppWindow;

namespace {

// A tab with unsaved text, as the second and active tab.
void dirty_second_tab(const AppWindow &a)
{
    a.queue_key(Qt::Key_N, Qt::ControlModifier);
    a.queue_keys("dirt");
    QVERIFY(a.workspace().active_document().is_dirty());
}

QMessageBox *visible_prompt(MainWindow *win) { return visible<QMessageBox>(win); }
QFileDialog *visible_panel(MainWindow *win) { return visible<QFileDialog>(win); }

} // namespace

class TestGuiFocus : public QObject {
    Q_OBJECT

private slots:
    void typed_keys_reach_the_shown_editor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("tabs");       // open afterwards
        QTest::addColumn<int>("active_pos"); // position of the active tab
        QTest::newRow("nothing") << "nothing" << 1 << 0;
        QTest::newRow("Ctrl+N") << "new" << 2 << 1;
        QTest::newRow("Ctrl+N, the editor unfocused") << "new after preview click" << 2 << 1;
        QTest::newRow("Ctrl+W with a neighbour") << "close with neighbour" << 1 << 0;
        QTest::newRow("Ctrl+W on the last tab, in the middle") << "close middle" << 2 << 1;
        QTest::newRow("Ctrl+W on the only clean tab") << "close only" << 1 << 0;
        QTest::newRow("Ctrl+W, prompt: Don't Save") << "close prompt dont save" << 1 << 0;
        QTest::newRow("Ctrl+W, prompt: Escape") << "close prompt escape" << 2 << 1;
        QTest::newRow("Ctrl+1") << "switch by number" << 2 << 0;
        QTest::newRow("Ctrl+}") << "next" << 2 << 0;
        QTest::newRow("Ctrl+{") << "previous" << 2 << 0;
        QTest::newRow("click on a tab") << "click tab" << 2 << 0;
        QTest::newRow("Ctrl+/ twice") << "preview only and back" << 1 << 0;
        QTest::newRow("Ctrl+/ twice, a frame apart") << "preview only and back slowly" << 1 << 0;
        QTest::newRow("Ctrl+N, Ctrl+W, a frame apart") << "close with neighbour slowly" << 1 << 0;
        QTest::newRow("Ctrl+/, Ctrl+N, Ctrl+/") << "new while preview only" << 2 << 1;
        QTest::newRow("file handed over by the desktop") << "open from queue" << 2 << 1;
        QTest::newRow("file dropped") << "drop" << 2 << 1;
        QTest::newRow("save panel cancelled") << "save panel escape" << 1 << 0;
        QTest::newRow("About window closed") << "about" << 1 << 0;
    }
    void typed_keys_reach_the_shown_editor()
    {
        QFETCH(QString, action);
        QFETCH(int, tabs);
        QFETCH(int, active_pos);
        QTemporaryDir dir;
        const QString file = dir.filePath("given.md");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("given\n");
        }
        AppWindow a;
        QVERIFY(QTest::qWaitForWindowActive(a.window()));
        QCOMPARE(QApplication::focusWidget(), a.editor());

        if (action == "new") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
        } else if (action == "new after preview click") {
            a.click(a.window()->preview_area());
            QVERIFY(QApplication::focusWidget() != a.editor());
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
        } else if (action == "close with neighbour") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
        } else if (action == "close middle") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_2, Qt::ControlModifier);
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
        } else if (action == "close only") {
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
        } else if (action == "close prompt dont save" || action == "close prompt escape") {
            dirty_second_tab(a);
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
            QMessageBox *box = nullptr;
            QTRY_VERIFY((box = visible_prompt(a.window())));
            QTRY_VERIFY(box->isActiveWindow());
            if (action == "close prompt escape") {
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            } else {
                QAbstractButton *dont = button(box, "Don't Save");
                QVERIFY(dont);
                a.click(dont);
            }
            QTRY_VERIFY(!visible_prompt(a.window()));
            QVERIFY(a.window_manager_activates());
        } else if (action == "switch by number") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_1, Qt::ControlModifier);
        } else if (action == "next") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_BraceRight, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("}"));
        } else if (action == "previous") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("{"));
        } else if (action == "click tab") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.window()->flush_updates();
            a.click(a.window()->tab_bar()->button(a.workspace().tabs().front().id), QPoint(4, 4));
        } else if (action == "preview only and back") {
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
        } else if (action == "preview only and back slowly") {
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
            QCoreApplication::processEvents();
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
            QCoreApplication::processEvents();
        } else if (action == "close with neighbour slowly") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            QCoreApplication::processEvents();
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
            QCoreApplication::processEvents();
        } else if (action == "new while preview only") {
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
        } else if (action == "open from queue") {
            a.hand_over({file});
            QTRY_COMPARE(a.workspace().tabs().size(), size_t(2));
            QVERIFY(a.wait_loaded()); // a tab takes typing once its file is in
        } else if (action == "drop") {
            QVERIFY(a.window()->open_dropped({QUrl::fromLocalFile(file)}));
            QVERIFY(a.wait_loaded());
        } else if (action == "save panel escape") {
            a.queue_key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QFileDialog *panel = nullptr;
            QTRY_VERIFY((panel = visible_panel(a.window())));
            QTRY_VERIFY(panel->isActiveWindow());
            QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!visible_panel(a.window()));
            QVERIFY(a.window_manager_activates());
        } else if (action == "about") {
            a.app().dispatch(ActionId::About);
            QWidget *about = nullptr;
            QTRY_VERIFY((about = QApplication::activeWindow()) && about != a.window());
            about->close();
            QVERIFY(a.window_manager_activates());
        } else {
            QVERIFY(action == "nothing");
        }

        const QString before = a.workspace().active_document().content;
        a.queue_keys("xyz");
        QCOMPARE(int(a.workspace().tabs().size()), tabs);
        QCOMPARE(a.workspace().position_of(a.workspace().active_tab()), active_pos);
        QCOMPARE(QApplication::focusWidget(), a.editor());
        QCOMPARE(a.workspace().active_document().content.size(), before.size() + 3);
        QVERIFY(a.workspace().active_document().content.contains(QStringLiteral("xyz")));
    }

    // Switching tabs with the preview alone on show leaves the keys out of
    // the hidden editors; they go to the new active one once it is back.
    void hidden_editor_takes_no_keys()
    {
        AppWindow a;
        QVERIFY(QTest::qWaitForWindowActive(a.window()));
        a.queue_key(Qt::Key_N, Qt::ControlModifier);
        a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
        a.queue_key(Qt::Key_1, Qt::ControlModifier);
        const QString welcome = a.workspace().active_document().content;
        a.queue_keys("abc");
        for (const Tab &t : a.workspace().tabs()) QVERIFY(!t.doc->is_dirty());
        a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
        a.queue_keys("abc");
        QCOMPARE(a.workspace().active_document().content, QStringLiteral("abc") + welcome);
    }
};

QTEST_MAIN(TestGuiFocus)
#include "test_gui_focus.moc"
