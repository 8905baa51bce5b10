// Closing and quitting through the real window, prompts and event loop: the
// message box's texts and buttons, and an application that really ends after
// "Don't Save" although the tab it discards is still dirty.
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "support/visible_windows.h"
#include "support/fakes.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
void edit_active_tab(AppWindow &a)
{
    a.doc().input->widget()->setFocus();
    a.keys("typed");
    QVERIFY(a.doc().is_dirty());
}

QMessageBox *open_prompt(MainWindow *win) { return visible<QMessageBox>(win); }
} // namespace

class TestGuiCloseQuit : public QObject {
    Q_OBJECT
private slots:
    void close_prompt_answers_data()
    {
        QTest::addColumn<QString>("click"); // a button's text, or "Escape"
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("on_disk");
        QTest::newRow("Save") << "Save" << true << QByteArray("typedold\n");
        QTest::newRow("Don't Save") << "Don't Save" << true << QByteArray("old\n");
        QTest::newRow("Cancel") << "Cancel" << false << QByteArray("old\n");
        QTest::newRow("Escape") << "Escape" << false << QByteArray("old\n");
    }
    void close_prompt_answers()
    {
        QFETCH(QString, click);
        QFETCH(bool, closed);
        QFETCH(QByteArray, on_disk);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.md");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old\n");
        }
        AppWindow a(AppWindow::RealServices, {path});
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        edit_active_tab(a);

        a.key(Qt::Key_W, Qt::ControlModifier);
        QMessageBox *box = open_prompt(win);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->text(), QString("Save changes?"));
        QCOMPARE(box->informativeText(), QString("Your changes will be lost if you don't save them."));
        QCOMPARE(box->buttons().size(), 3);
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), button(box, "Save"));
        if (click == "Escape") {
            a.key(Qt::Key_Escape);
        } else {
            QVERIFY(button(box, click));
            a.click(button(box, click));
        }
        QCOMPARE(!a.workspace().find_tab(0), closed);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), on_disk);
    }

    // Qt closes every window on its way out; the window must not stop that
    // by asking again about the tab the user just chose not to save.
    void quits_after_dont_save()
    {
        AppWindow a(AppWindow::AnswerDialogs);
        FakeDialogs &dialogs = *a.dialogs();
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        edit_active_tab(a);

        QVERIFY(!win->close()); // the close button starts the quit prompts
        QVERIFY(win->isVisible());
        QVERIFY(dialogs.has_request());
        QCOMPARE(dialogs.front().prompt.message, QString("Save changes to \"Untitled\"?"));

        QTimer::singleShot(0, this, [&] { dialogs.answer(1); });
        QTimer::singleShot(5000, this, [] { QCoreApplication::exit(99); }); // refused: give up
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!win->isVisible());
        QVERIFY(!dialogs.has_request());
        QVERIFY(a.doc().is_dirty());
    }
};

QTEST_MAIN(TestGuiCloseQuit)
#include "test_gui_close_quit.moc"
