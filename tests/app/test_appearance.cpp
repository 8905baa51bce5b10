// Dark and light stay in step across the workspace flag, the main view's
// palette, the toolkit palette and the window background, whichever control
// toggles them.
#include "app/appearance.h"
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QStyle>
#include <QToolButton>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

class TestAppearance : public QObject {
    Q_OBJECT
private:
    static void check_in_step(LumenApp &app, bool dark)
    {
        MainWindow *win = app.main_window();
        win->flush_updates();
        QCOMPARE(app.workspace()->dark_mode(), dark);
        QCOMPARE(win->model().palette, Palette::for_mode(dark));
        QCOMPARE(qApp->palette().color(QPalette::Base).lightnessF() < 0.5, dark);
        QCOMPARE(win->palette().color(QPalette::Window), window_background(dark));
        QCOMPARE(win->theme_button()->property("icon_name").toString(), QString(dark ? "sun" : "moon"));
    }

private slots:
    void starts_dark_even_when_desktop_is_light()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        AppWindow a;
        check_in_step(a.app(), true);
        // What the user sees: a near-black window, and a near-white one in light mode.
        QVERIFY(window_background(true).lightnessF() < 0.1);
        QVERIFY(window_background(false).lightnessF() > 0.9);
        const QImage shot = a.window()->grab().toImage();
        QVERIFY(QColor(shot.pixel(shot.width() / 2, shot.height() - 2)).lightnessF() < 0.2);
    }

    void action_and_button_stay_in_step_data()
    {
        QTest::addColumn<QString>("sequence"); // a = the binding pressed, b = the button clicked
        QTest::newRow("action once") << "a";
        QTest::newRow("button once") << "b";
        QTest::newRow("action then button") << "ab";
        QTest::newRow("mixed three") << "bab";
    }
    void action_and_button_stay_in_step()
    {
        QFETCH(QString, sequence);
        AppWindow a;
        QVERIFY(a.wait_active());
        bool dark = true;
        for (QChar step : sequence) {
            if (step == u'a') a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
            else a.click(a.window()->theme_button());
            dark = !dark;
            check_in_step(a.app(), dark);
        }
    }
};

QTEST_MAIN(TestAppearance)
#include "test_appearance.moc"
