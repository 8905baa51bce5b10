// Where typed keys go after the actions that change which editor is on
// show. Every key is handed to the window as the platform hands it over, not
// to a widget, and the keys behind an action are queued without running the
// event loop in between, as they are when the user types fast.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "support/visible_windows.h"
#include "support/window_parts.h"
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

// A key as the keyboard hands it over; FRAME lets the event loop run once
// between two keys instead.
struct Press {
    // Handed on as the second key event argument would be on a real keyboard: the key, the
    // modifiers held, and the characters the press carries, which stay empty for presses such as
    // Ctrl+N.
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
};
using Presses = QList<Press>;
// QTest keeps row values in QVariant. Once Press is declared, a QList of it counts as a metatype
// too, which is what lets the "keys" column and QFETCH carry a Presses.
Q_DECLARE_METATYPE(Press)

namespace {

const Press NEW{Qt::Key_N, Qt::ControlModifier, {}};
const Press CLOSE{Qt::Key_W, Qt::ControlModifier, {}};
const Press FIRST_TAB{Qt::Key_1, Qt::ControlModifier, {}};
const Press SECOND_TAB{Qt::Key_2, Qt::ControlModifier, {}};
// The key is the shifted character itself, with Shift still among the modifiers and the brace as
// text, so the press looks like one from a layout where the brace needs Shift.
const Press NEXT_TAB{Qt::Key_BraceRight, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("}")};
const Press PREVIOUS_TAB{Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("{")};
const Press PREVIEW_ONLY{Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/")};
// No real press below uses Key_unknown, so this key alone is enough to tell a frame from a press.
const Press FRAME{Qt::Key_unknown, Qt::NoModifier, {}};

// Presses are queued one after another with no event handling in between. A FRAME is not sent to
// the window; it makes the loop run once, so work put off by the earlier keys gets its turn before
// the next one.
void send(const AppWindow &a, const Presses &presses)
{
    for (const Press &p : presses) {
        if (p.key == FRAME.key) QCoreApplication::processEvents();
        else a.queue_key(p.key, p.mods, p.text);
    }
}

// A tab with unsaved text, as the second and active tab.
void dirty_second_tab(const AppWindow &a)
{
    // The document is checked straight after the keys, with no event loop run here, so both the
    // new tab and the text must be in place by then. A failed check leaves only this helper, but
    // marks the row as failed.
    a.queue_key(Qt::Key_N, Qt::ControlModifier);
    a.queue_keys("dirt");
    QVERIFY(a.workspace().active_document().is_dirty());
}

QMessageBox *visible_prompt(MainWindow *win) { return visible<QMessageBox>(win); }
QFileDialog *visible_panel(MainWindow *win) { return visible<QFileDialog>(win); }

} // namespace

// Each row of the table reaches some state by an action, by keys or by both, and then types "xyz".
// The tab count, the active position, the focus and the text together show that the letters went
// to the editor on show and nowhere else.
class TestGuiFocus : public QObject {
    Q_OBJECT

private slots:
    // `keys` go to the window after `action` (when there is one), queued
    // back to back unless a FRAME lies between them.
    void typed_keys_reach_the_shown_editor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Presses>("keys");
        QTest::addColumn<int>("tabs");       // open afterwards
        // Counted from 0, so in a window with two tabs 1 is the one on the right.
        QTest::addColumn<int>("active_pos"); // position of the active tab
        QTest::newRow("nothing") << "" << Presses{} << 1 << 0;
        QTest::newRow("Ctrl+N") << "" << Presses{NEW} << 2 << 1;
        // The focus starts in the preview here, so the new tab has to take it rather than inherit
        // it from the editor before.
        QTest::newRow("Ctrl+N, the editor unfocused") << "preview click" << Presses{NEW} << 2 << 1;
        QTest::newRow("Ctrl+W with a neighbour") << "" << Presses{NEW, CLOSE} << 1 << 0;
        // Two new tabs give positions 0, 1 and 2. Ctrl+2 goes to position 1 and closing it moves
        // the third tab down into its place, so position 1 is active again with two tabs left.
        QTest::newRow("Ctrl+W on the last tab, in the middle") << "" << Presses{NEW, NEW, SECOND_TAB, CLOSE} << 2 << 1;
        // Closing the only tab must still leave one tab that takes the keys.
        QTest::newRow("Ctrl+W on the only clean tab") << "" << Presses{CLOSE} << 1 << 0;
        QTest::newRow("Ctrl+W, prompt: Don't Save") << "close prompt dont save" << Presses{} << 1 << 0;
        // Escape keeps the unsaved tab, so both tabs remain and the second stays active, whereas
        // Don't Save leaves one.
        QTest::newRow("Ctrl+W, prompt: Escape") << "close prompt escape" << Presses{} << 2 << 1;
        QTest::newRow("Ctrl+1") << "" << Presses{NEW, FIRST_TAB} << 2 << 0;
        // The new tab at position 1 is the last, so the next one wraps round to position 0.
        QTest::newRow("Ctrl+}") << "" << Presses{NEW, NEXT_TAB} << 2 << 0;
        QTest::newRow("Ctrl+{") << "" << Presses{NEW, PREVIOUS_TAB} << 2 << 0;
        QTest::newRow("click on a tab") << "click tab" << Presses{} << 2 << 0;
        // The first press hides the editor and the second brings it back; the focus must return
        // with it, whether or not a frame passes in between.
        QTest::newRow("Ctrl+/ twice") << "" << Presses{PREVIEW_ONLY, PREVIEW_ONLY} << 1 << 0;
        QTest::newRow("Ctrl+/ twice, a frame apart")
            << "" << Presses{PREVIEW_ONLY, FRAME, PREVIEW_ONLY, FRAME} << 1 << 0;
        QTest::newRow("Ctrl+N, Ctrl+W, a frame apart") << "" << Presses{NEW, FRAME, CLOSE, FRAME} << 1 << 0;
        // The new tab is made while the editors are hidden, so its editor can take the focus only
        // when the second Ctrl+/ shows it.
        QTest::newRow("Ctrl+/, Ctrl+N, Ctrl+/") << "" << Presses{PREVIEW_ONLY, NEW, PREVIEW_ONLY} << 2 << 1;
        QTest::newRow("file handed over by the desktop") << "open from queue" << Presses{} << 2 << 1;
        QTest::newRow("file dropped") << "drop" << Presses{} << 2 << 1;
        QTest::newRow("save panel cancelled") << "save panel escape" << Presses{} << 1 << 0;
        QTest::newRow("About window closed") << "about" << Presses{} << 1 << 0;
    }
    void typed_keys_reach_the_shown_editor()
    {
        QFETCH(QString, action);
        QFETCH(Presses, keys);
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

        if (action == "preview click") {
            a.click(preview_area_of(a.window()));
            QVERIFY(QApplication::focusWidget() != a.editor());
        } else if (action == "close prompt dont save" || action == "close prompt escape") {
            dirty_second_tab(a);
            a.queue_key(Qt::Key_W, Qt::ControlModifier);
            QMessageBox *box = nullptr;
            // The assignment is repeated on each poll until a prompt is found, so the pointer is
            // set once the check passes. The extra parentheses mark the assignment as meant.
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
        } else if (action == "click tab") {
            a.queue_key(Qt::Key_N, Qt::ControlModifier);
            a.window()->flush_updates();
            a.click(tab_bar_of(a.window())->button(a.workspace().tabs().front().id), QPoint(4, 4));
        } else if (action == "open from queue") {
            a.hand_over({file});
            QTRY_COMPARE(a.workspace().tabs().size(), size_t(2));
            QVERIFY(a.wait_loaded()); // a tab takes typing once its file is in
        } else if (action == "drop") {
            // The drop is handed to the window as a list of URLs, without a simulated drag.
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
            // The window is found by being active and not the main one, so the test needs no
            // knowledge of its type.
            QTRY_VERIFY((about = QApplication::activeWindow()) && about != a.window());
            about->close();
            QVERIFY(a.window_manager_activates());
        } else {
            // A misspelt action name in the table fails here instead of passing as a row without
            // an action.
            QVERIFY(action.isEmpty());
        }
        send(a, keys);

        // Taken after the action and the keys, so it is the text of the tab that is active now,
        // not of the one the row began with.
        const QString before = a.workspace().active_document().content;
        a.queue_keys("xyz");
        QCOMPARE(int(a.workspace().tabs().size()), tabs);
        QCOMPARE(a.workspace().position_of(a.workspace().active_tab()), active_pos);
        QCOMPARE(QApplication::focusWidget(), a.editor());
        // Exactly three characters more, and "xyz" in one piece, rules out letters that were lost,
        // doubled or split up.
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
        // The window now has the starting tab at 0 and the new one at 1, and goes back to 0 while
        // only the preview is on show.
        a.queue_key(Qt::Key_1, Qt::ControlModifier);
        const QString welcome = a.workspace().active_document().content;
        a.queue_keys("abc");
        // Every tab is checked, as the letters could also have gone to the editor that was active
        // before the switch.
        for (const Tab &t : a.workspace().tabs()) QVERIFY(!t.doc->is_dirty());
        a.queue_key(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
        a.queue_keys("abc");
        // Only the second "abc" arrives. It stands before the old text because the caret of that
        // tab is still at the start.
        QCOMPARE(a.workspace().active_document().content, QStringLiteral("abc") + welcome);
    }
};

QTEST_MAIN(TestGuiFocus)
#include "test_gui_focus.moc"
