// The progress toast in the window: its Cancel button and Esc cancel the work
// while it shows; Esc keeps its other meanings otherwise.
#include "core/vim/vim_state.h"
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "support/window_parts.h"
#include "support/workspace_helpers.h"
#include "view/main_window.h"
#include "view/toast.h"
#include "workspace/fs_fixtures.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestGuiProgress : public QObject {
    Q_OBJECT
private slots:
    void cancelling_an_open_from_the_window_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("vim_insert"); // Esc would leave Insert mode otherwise
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("Esc in modal Insert mode") << "esc" << true;
        QTest::newRow("Cancel button") << "button" << false;
    }
    void cancelling_an_open_from_the_window()
    {
        QFETCH(QString, how);
        QFETCH(bool, vim_insert);
        QTemporaryDir dir;
        // The read waits for the test, so the open is still under way
        // whenever it looks.
        const QString path = dir.filePath("slow.md");
        write_file(path, QByteArray("# Slow\n\nSome text.\n").repeated(200000));
        AppWindow a(AppWindow::AnswerDialogs | AppWindow::VirtualTime | AppWindow::HeldReads);
        QVERIFY(a.wait_active());
        if (vim_insert) {
            a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            a.keys("i");
            QCOMPARE(a.doc().vim_state.mode, VimMode::Insert);
        }
        const TabId before = a.workspace().active_tab();

        // The open as File > Open starts it.
        open_into_new_tab(a.workspace(), path);
        a.timers()->advance(Feedback::PROGRESS_DELAY_MS);
        Toast *toast = toast_of(a.window());
        QTRY_VERIFY(toast->isVisible());
        QVERIFY(toast->shows_progress());
        QCOMPARE(toast->message(), QString("Opening slow.md\u2026"));
        QCOMPARE(a.tab_labels().size(), 2);
        // Where a user's hand gets to it: in place once it has slid in.
        QTRY_COMPARE(toast->frame().top, qreal(Toast::TOP));

        if (how == u"esc") a.key(Qt::Key_Escape);
        else a.click(toast, toast->cancel_button_rect().center());
        QCOMPARE(a.tab_labels().size(), 1);
        QCOMPARE(a.workspace().active_tab(), before);
        QVERIFY(!toast->isVisible());
        if (vim_insert) QCOMPARE(a.doc().vim_state.mode, VimMode::Insert);
        // The read, done after all, opens nothing.
        while (a.background()->waiting()) a.background()->finish_next();
        a.timers()->advance(1000);
        QCOMPARE(a.tab_labels().size(), 1);
    }

    // Esc is for the work of the tab in front of the user: a load going on in
    // another tab is left alone (the toast's button still cancels it), and in
    // the modal Insert mode Esc leaves Insert before it cancels anything.
    void esc_cancels_only_the_active_tabs_work_data()
    {
        QTest::addColumn<bool>("vim_insert");
        QTest::newRow("another tab") << false;
        QTest::newRow("another tab in modal Insert mode") << true;
    }
    void esc_cancels_only_the_active_tabs_work()
    {
        QFETCH(bool, vim_insert);
        QTemporaryDir dir;
        const QString path = dir.filePath("slow.md");
        write_file(path, QByteArray("# Slow\n\nSome text.\n").repeated(200000));
        AppWindow a(AppWindow::AnswerDialogs | AppWindow::VirtualTime | AppWindow::HeldReads);
        QVERIFY(a.wait_active());
        const TabId first = a.workspace().active_tab();
        open_into_new_tab(a.workspace(), path);
        const TabId loading = a.workspace().active_tab();
        a.timers()->advance(Feedback::PROGRESS_DELAY_MS);
        Toast *toast = toast_of(a.window());
        QTRY_VERIFY(toast->isVisible() && toast->shows_progress());

        a.workspace().activate_tab(first);
        if (vim_insert) {
            a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            a.keys("i");
        }
        a.key(Qt::Key_Escape);
        if (vim_insert) QCOMPARE(a.doc().vim_state.mode, VimMode::Normal);
        QCOMPARE(a.tab_labels().size(), 2);
        QVERIFY(a.workspace().find_tab(loading)->is_loading());
        QCOMPARE(toast->message(), QString("Opening slow.md\u2026"));

        // This tab's own export: Esc ends Insert first, then cancels it, and
        // the load's toast comes back.
        if (vim_insert) a.keys("i");
        auto run = a.workspace().begin_output_run("Exporting\u2026");
        a.timers()->advance(Feedback::PROGRESS_DELAY_MS);
        QTRY_COMPARE(toast->message(), QString("Exporting\u2026"));
        if (vim_insert) {
            a.key(Qt::Key_Escape);
            QCOMPARE(a.doc().vim_state.mode, VimMode::Normal);
            QVERIFY(!run->stopped);
        }
        a.key(Qt::Key_Escape);
        QVERIFY(run->stopped);
        QTRY_COMPARE(toast->message(), QString("Opening slow.md\u2026"));
        QVERIFY(a.workspace().find_tab(loading)->is_loading());

        // The button cancels the load from anywhere.
        QTRY_COMPARE(toast->frame().top, qreal(Toast::TOP));
        a.click(toast, toast->cancel_button_rect().center());
        QCOMPARE(a.tab_labels().size(), 1);
        QCOMPARE(a.workspace().active_tab(), first);
    }

    // Keys pressed while a file is read keep the editor's focus (a read-only
    // text edit gives Tab to the next widget) and are not lost: they go in
    // at the caret, in order, once the first screen is in, and typing goes
    // on behind them while the rest still comes.
    void keys_during_a_load_go_in_after_it_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("typed"); // letters typed after the key, during the read
        QTest::addColumn<QString>("in");    // what the keys put at the start of the text
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << "" << "        ";
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "";
        QTest::newRow("letters") << Qt::Key_Q << Qt::KeyboardModifiers() << "ABCDEFGH" << "qqABCDEFGH";
        QTest::newRow("Enter and Backspace") << Qt::Key_Return << Qt::KeyboardModifiers() << "ab\b" << "\n\na";
    }
    void keys_during_a_load_go_in_after_it()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, typed);
        QFETCH(QString, in);
        QTemporaryDir dir;
        const QString path = dir.filePath("slow.md");
        const QByteArray bytes = QByteArray("# Slow\n\nSome text.\n").repeated(200000);
        write_file(path, bytes);
        AppWindow a(AppWindow::AnswerDialogs | AppWindow::VirtualTime | AppWindow::HeldReads);
        QVERIFY(a.wait_active());
        open_into_new_tab(a.workspace(), path);
        QVERIFY(a.doc().is_loading());
        QTRY_COMPARE(a.focus(), static_cast<QWidget *>(a.editor()));

        a.key(key, mods);
        a.key(key, mods);
        for (const QChar c : typed) {
            if (c == u'\b') a.key(Qt::Key_Backspace);
            else a.keys(c);
        }
        QCOMPARE(a.focus(), static_cast<QWidget *>(a.editor()));
        QVERIFY(a.doc().is_loading());
        QCOMPARE(a.doc().content, QString());

        a.background()->finish_next();
        QVERIFY(!a.doc().is_loading());
        // Typed now, before the held keys have gone in: it comes after them.
        a.keys("x");
        QCOMPARE(a.focus(), static_cast<QWidget *>(a.editor()));
        QTRY_COMPARE(a.doc().content, in + "x" + QString::fromUtf8(bytes));
        QVERIFY(a.doc().is_dirty());
        // Saved while the rest still goes in: the whole text is written.
        QVERIFY(a.doc().input->filling());
        a.key(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!a.doc().is_dirty(), 20000);
        QCOMPARE(read_file(path), (in + "x").toUtf8() + bytes);
        // Once it is all in, the keys typed meanwhile are one undo step.
        QTRY_VERIFY_WITH_TIMEOUT(!a.doc().input->filling(), 20000);
        QCOMPARE(a.editor()->toPlainText().size(), bytes.size() + in.size() + 1);
        a.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a.doc().content.toUtf8(), bytes);
    }

    // Without a progress toast Esc is what it always was, and a completion
    // toast takes no clicks.
    void esc_without_progress_keeps_its_meaning()
    {
        AppWindow a(AppWindow::AnswerDialogs | AppWindow::VirtualTime);
        QVERIFY(a.wait_active());
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        a.keys("i");
        a.workspace().show_toast("Saved!", Workspace::TOAST_HOLD_MS);
        QTRY_VERIFY(toast_of(a.window())->isVisible());
        QVERIFY(!toast_of(a.window())->shows_progress());
        QVERIFY(toast_of(a.window())->testAttribute(Qt::WA_TransparentForMouseEvents));
        a.key(Qt::Key_Escape);
        QCOMPARE(a.doc().vim_state.mode, VimMode::Normal);
        QCOMPARE(a.toast(), QString("Saved!"));
    }
};

QTEST_MAIN(TestGuiProgress)
#include "test_gui_progress.moc"
