// Our prompts, panels and the About window in front of the main window:
// keys typed into them act on nothing behind, a panel or prompt whose task
// went away goes away too, and names from outside are shown as text, never
// as markup.
#include "support/app_window.h"
#include "support/visible_windows.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/tab_bar.h"
#include "workspace/workspace.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;
using lumen::test::AppWindow;

namespace {

// Unsaved text in the active tab, typed at the window.
void dirty(const AppWindow &a)
{
    a.keys("typed");
    QVERIFY(a.workspace().active_document().is_dirty());
}


int visible_count(MainWindow *win)
{
    int n = 0;
    for (QDialog *d : win->findChildren<QDialog *>()) n += d->isVisible();
    return n;
}

// Opens what the row names in front of the main window and waits until it
// is the active window.
void open_in_front(AppWindow &a, const QString &which, QWidget *&front)
{
    front = nullptr;
    if (which == "save panel") {
        a.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY((front = visible<QFileDialog>(a.window())));
    } else if (which == "open panel") {
        a.key(Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY((front = visible<QFileDialog>(a.window())));
    } else if (which == "close prompt") {
        dirty(a);
        a.key(Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY((front = visible<QMessageBox>(a.window())));
    } else if (which == "About window") {
        a.app().dispatch(ActionId::About);
        QTRY_VERIFY((front = QApplication::activeWindow()) && front != a.window());
    }
    QVERIFY(front);
    QTRY_VERIFY(front->isActiveWindow());
}

} // namespace

class TestGuiDialogs : public QObject {
    Q_OBJECT

private slots:
    void main_window_keys_do_not_act_behind_our_windows_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<int>("combined"); // key and modifiers
        const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_2,
                                        Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight, Qt::CTRL | Qt::Key_Slash,
                                        Qt::CTRL | Qt::SHIFT | Qt::Key_V, Qt::CTRL | Qt::SHIFT | Qt::Key_D};
        for (const char *front : {"save panel", "open panel", "close prompt", "About window"})
            for (QKeyCombination key : keys)
                QTest::addRow("%s, %s", front, qPrintable(QKeySequence(key).toString())) << QString(front) << key.toCombined();
    }
    void main_window_keys_do_not_act_behind_our_windows()
    {
        QFETCH(QString, front);
        QFETCH(int, combined);
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.workspace().new_file(); // a second tab, so switching could show
        a.workspace().activate_tab(0);
        QWidget *shown = nullptr;
        open_in_front(a, front, shown);
        if (QTest::currentTestFailed()) return;
        const int dialogs = visible_count(a.window());
        const TabId active = a.workspace().active_tab();

        // Twice: the second press is where a second prompt used to stack up.
        for (int i = 0; i < 2; ++i) QTest::keyClick(shown->windowHandle(), key.key(), key.keyboardModifiers());
        QTest::qWait(50);

        QCOMPARE(a.workspace().tabs().size(), size_t(2));
        QCOMPARE(a.workspace().active_tab(), active);
        QVERIFY(!a.workspace().preview_mode());
        QVERIFY(a.workspace().dark_mode());
        QVERIFY(!a.workspace().active_document().vim_state.enabled);
        QVERIFY(shown->isVisible());
        QCOMPARE(visible_count(a.window()), dialogs);
        shown->close();
    }

    void save_panel_still_saves_after_ctrl_w()
    {
        QTemporaryDir dir;
        AppWindow a;
        QVERIFY(a.wait_active());
        dirty(a);
        QWidget *shown = nullptr;
        open_in_front(a, "save panel", shown);
        auto *panel = qobject_cast<QFileDialog *>(shown);
        QVERIFY(panel);
        QTest::keyClick(panel->windowHandle(), Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(panel->windowHandle(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(panel->isVisible());
        const QString path = dir.filePath("kept.md");
        // The user types the path into the panel's name field and presses Enter.
        QTest::keyClick(panel->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const char c : path.toLatin1()) QTest::keyClick(panel->windowHandle(), c);
        QTest::keyClick(panel->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(!a.workspace().active_document().is_dirty());
    }

    // A newer operation takes the pending-task slot: the panel or prompt of
    // the old one would answer no one, so it must not stay on screen.
    void cancelled_task_closes_its_window_data()
    {
        QTest::addColumn<QString>("front");
        QTest::newRow("save panel") << "save panel";
        QTest::newRow("open panel") << "open panel";
        QTest::newRow("close prompt") << "close prompt";
    }
    void cancelled_task_closes_its_window()
    {
        QFETCH(QString, front);
        AppWindow a;
        QVERIFY(a.wait_active());
        QWidget *opened = nullptr;
        open_in_front(a, front, opened);
        QPointer<QWidget> shown = opened;
        QVERIFY(shown);
        a.workspace().cancel_pending_task();
        QTRY_VERIFY(!shown || !shown->isVisible());
        QCOMPARE(visible_count(a.window()), 0);
        // Nothing was answered on the cancelled task's behalf.
        QCOMPARE(a.workspace().tabs().size(), size_t(1));
        if (front == "close prompt") QVERIFY(a.workspace().active_document().is_dirty());
    }

    // A file name is text. As markup this one would put a heading and a link
    // into the quit prompt, and "[*]" would vanish from the title.
    void file_names_are_shown_as_plain_text()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("<h2>Already saved<br>Click <a href=x>here [*]&amp;.md");
        const QString path = dir.filePath(name);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("text\n");
        }
        AppWindow a(AppWindow::RealServices, {path});
        QVERIFY(a.wait_active());
        a.window()->flush_updates();
        QCOMPARE(a.window()->windowHandle()->title(), name);
        QCOMPARE(tab_bar_of(a.window())->button(a.workspace().active_tab())->label(), name);
        dirty(a);
        a.key(Qt::Key_Q, Qt::ControlModifier);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = visible<QMessageBox>(a.window())));
        int labels = 0;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().isEmpty()) continue; // the icon
            ++labels;
            const bool plain = label->textFormat() == Qt::PlainText
                               || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            QVERIFY2(plain, qPrintable(label->text()));
        }
        QCOMPARE(labels, 2);
        QCOMPARE(box->text(), QStringLiteral("Save changes to \"%1\"?").arg(name));
        box->close();
    }

    // Enter on the changed-on-disk prompt must not throw away what another
    // program wrote: the default answer is Cancel.
    void enter_on_changed_on_disk_keeps_the_file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.md");
        const auto write = [&](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        write("mine\n");
        AppWindow a(AppWindow::RealServices, {path});
        QVERIFY(a.wait_active());
        QTRY_COMPARE(a.workspace().active_document().content, QString("mine\n"));
        write("theirs, longer\n");
        a.key(Qt::Key_S, Qt::ControlModifier);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = visible<QMessageBox>(a.window())));
        QCOMPARE(box->defaultButton() ? box->defaultButton()->text() : QString(), QString("Cancel"));
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!visible<QMessageBox>(a.window()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("theirs, longer\n"));
    }
};

QTEST_MAIN(TestGuiDialogs)
#include "test_gui_dialogs.moc"
