/*
 * Opens About windows through open_about_window and checks their size, place, colours, layout and
 * link from the outside. The tests get no handle back, so they look the window up among the
 * application's top-level widgets and reach its labels by object name. Text colours are checked
 * both as palette values and on a grabbed image. Opened URLs go to a recording function that
 * appends to opened_; init() empties that list, and cleanup() closes the windows and resets the
 * application palette, so one test's state does not reach the next.
 */
#include "app/about/about_view.h"
#include "app/about/maker.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>

using namespace lumen;

namespace {

// A closed window stays among the top-level widgets until its deferred deletion runs, so the
// visibility check keeps it out of the counts.
QList<AboutView *> about_windows()
{
    QList<AboutView *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<AboutView *>(widget); view && view->isVisible())
            windows.append(view);
    return windows;
}

QLabel *label(QWidget *view, const char *name)
{
    return view->findChild<QLabel *>(QString::fromLatin1(name));
}

// White behind black is the reverse of the window's own colours, so a colour taken over from the
// application shows up in the comparisons.
QPalette light_palette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

// Rendered text pixels of a label: those that differ from the background.
QList<QColor> text_pixels(QWidget *view, QLabel *label)
{
    // geometry() is relative to the label's parent, so this grabs the right area only while the
    // label is a direct child of view. The loops use the image's own size, which exceeds the
    // geometry on a scaled screen.
    const QImage image = view->grab(label->geometry()).toImage();
    QList<QColor> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c != QColor(0x17, 0x17, 0x17))
                pixels.append(c);
    return pixels;
}

// True for an empty list too, so a caller that needs proof of painted text must also check that
// there are pixels.
bool all_grey(const QList<QColor> &pixels)
{
    return std::all_of(pixels.begin(), pixels.end(),
                       [](const QColor &c) { return c.red() == c.green() && c.green() == c.blue(); });
}

// Antialiased glyph edges blend into the background; the most covered
// pixels show the text colour itself (within rounding), none lighter.
QColor brightest(const QList<QColor> &pixels)
{
    // Starting from the background means that an empty list yields 0x171717, which painted_in()
    // then rejects for the text colours used here.
    QColor best(0x17, 0x17, 0x17);
    for (const QColor &c : pixels)
        if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
            best = c;
    return best;
}

bool painted_in(const QList<QColor> &pixels, const QColor &colour)
{
    // Two steps of rounding are allowed per channel: for 0x8C8C8C, which is 140, each channel may
    // lie between 138 and 142.
    const QColor c = brightest(pixels);
    return qAbs(c.red() - colour.red()) <= 2 && qAbs(c.green() - colour.green()) <= 2
        && qAbs(c.blue() - colour.blue()) <= 2;
}

} // namespace

// A failed QCOMPARE or QVERIFY returns from the slot at once, so the tidying up is in cleanup(),
// which runs after each test and data row even then.
class TestAboutView : public QObject {
    Q_OBJECT

    QList<QUrl> opened_;
    AboutUrlOpener recorder()
    {
        // The function captures this, so the test object has to outlive the windows that hold it;
        // cleanup() closes them after each test.
        return [this](const QUrl &url) { opened_.append(url); };
    }

private slots:
    void init() { opened_.clear(); }
    void cleanup()
    {
        for (AboutView *view : about_windows())
            view->close();
        // deleteLater() only takes effect when its event is delivered. Sending the DeferredDelete
        // events here destroys the closed windows now rather than during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setPalette(QPalette());
    }

    void opens_centred_window_deleted_on_close()
    {
        open_about_window(recorder());
        const QList<AboutView *> windows = about_windows();
        QCOMPARE(windows.size(), 1);
        QPointer<AboutView> window = windows.first();
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("About Lumenpad"));
        QCOMPARE(window->size(), QSize(320, 220));
        const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The horizontal and vertical offsets are added together, so one pixel of rounding on a
        // single axis passes, but one pixel on both does not.
        QVERIFY2((window->geometry().center() - screen_centre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("window centre %1,%2")
                                .arg(window->geometry().center().x())
                                .arg(window->geometry().center().y())));

        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer turns null when the object is destroyed, which tells deletion apart from
        // mere hiding.
        QVERIFY(window.isNull());
    }

    void each_open_adds_a_window()
    {
        open_about_window(recorder());
        open_about_window(recorder());
        const QList<AboutView *> windows = about_windows();
        QCOMPARE(windows.size(), 2);
        QVERIFY(windows[0] != windows[1]);
        // Both windows are centred, so the second is expected exactly over the first, without a
        // cascading offset.
        QCOMPARE(windows[0]->geometry(), windows[1]->geometry());

        // If closing the first window also destroyed the second, this pointer would be null and
        // the list comparison below would fail.
        QPointer<AboutView> survivor = windows[1];
        windows[0]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(about_windows(), QList<AboutView *>{survivor.data()});
    }

    void shows_texts_in_their_sizes_weights_and_colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixel_size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("light_app_palette");
        // Four labels under two palettes make eight rows. The expected colours are the same in
        // both halves, because the application palette must not matter.
        for (const bool light : {false, true}) {
            const char *suffix = light ? " under a light app palette" : "";
            QTest::addRow("mark%s", suffix) << "about-mark" << "{M}" << 36 << 700 << QColor(0xEDEDED) << light;
            QTest::addRow("name%s", suffix) << "about-name" << "Lumenpad" << 16 << 600 << QColor(0xEDEDED) << light;
            // The literals are joined at compile time, so EXPECTED_VERSION has to be a string
            // literal macro supplied by the build.
            QTest::addRow("version%s", suffix) << "about-version" << "Version " EXPECTED_VERSION << 12 << 400
                                                << QColor(0x8C8C8C) << light;
            QTest::addRow("link%s", suffix) << "about-link" << QString::fromUtf8("© 2026 ") + maker::kName << 11
                                             << 400 << QColor(0x666666) << light;
        }
    }
    void shows_texts_in_their_sizes_weights_and_colours()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, pixel_size);
        QFETCH(int, weight);
        QFETCH(QColor, colour);
        QFETCH(bool, light_app_palette);

        // The palette is set before the window exists, so this covers construction under a light
        // palette; a change while the window is open has its own test.
        if (light_app_palette)
            QApplication::setPalette(light_palette());
        open_about_window(recorder());
        // value(0) gives null for an empty list, so a window that failed to open is reported by
        // the next check instead of tripping an assertion.
        AboutView *view = about_windows().value(0);
        QVERIFY(view);
        QLabel *shown = view->findChild<QLabel *>(name);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->font().pixelSize(), pixel_size);
        QCOMPARE(shown->font().weight(), weight);
        QCOMPARE(shown->font().family(), QApplication::font().family());
        QCOMPARE(shown->palette().color(QPalette::WindowText), colour);

        // What is painted, not only what is set: the background, and text
        // that is grey rather than the app palette's black.
        QCOMPARE(view->grab().toImage().pixelColor(2, 2), QColor(0x171717));
        const QList<QColor> pixels = text_pixels(view, shown);
        QVERIFY(!pixels.isEmpty());
        QVERIFY(all_grey(pixels));
        QVERIFY(painted_in(pixels, colour));
    }

    void stays_dark_when_app_palette_changes_while_open()
    {
        open_about_window(recorder());
        AboutView *view = about_windows().value(0);
        // A new application palette is passed on to existing widgets, so the window and its labels
        // must hold on to the colours they set themselves.
        QApplication::setPalette(light_palette());
        QCOMPARE(view->palette().color(QPalette::Window), QColor(0x171717));
        QCOMPARE(label(view, "about-name")->palette().color(QPalette::WindowText), QColor(0xEDEDED));
        QCOMPARE(label(view, "about-link")->palette().color(QPalette::WindowText), QColor(0x666666));
        QCOMPARE(view->grab().toImage().pixelColor(2, 2), QColor(0x171717));
    }

    void lays_out_a_centred_column_with_8px_gaps()
    {
        open_about_window(recorder());
        AboutView *view = about_windows().value(0);
        const QList<QLabel *> column = {label(view, "about-mark"), label(view, "about-name"),
                                        label(view, "about-version"), label(view, "about-link")};
        for (qsizetype i = 0; i < column.size(); ++i) {
            const QRect r = column[i]->geometry();
            QVERIFY2(qAbs(r.center().x() - view->rect().center().x()) <= 1, qPrintable(column[i]->objectName()));
            QVERIFY(r.height() > 0);
            // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a label
            // ending at row 59 followed by one starting at row 68 leaves 68 - 59 - 1 = 8 free
            // rows.
            if (i > 0)
                QCOMPARE(r.top() - column[i - 1]->geometry().bottom() - 1, 8);
        }
        const int above = column.first()->geometry().top();
        // The last row of the view is height() - 1, so with a height of 220 and a column ending at
        // row 179, 40 rows remain below. An odd remainder cannot be split evenly, so a difference
        // of 1 is accepted.
        const int below = view->height() - 1 - column.last()->geometry().bottom();
        QVERIFY2(qAbs(above - below) <= 1, qPrintable(QStringLiteral("above %1, below %2").arg(above).arg(below)));
    }

    void link_turns_blue_under_the_pointer()
    {
        open_about_window(recorder());
        AboutView *view = about_windows().value(0);
        // The pointer tests need a window that is really on screen before mouse moves are sent.
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QLabel *link = label(view, "about-link");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(painted_in(text_pixels(view, link), QColor(0x666666)));

        QTest::mouseMove(link, link->rect().center());
        // The hover change arrives through events, so QTRY_COMPARE keeps processing them until the
        // colour matches or time runs out.
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(0x529CE0));
        QVERIFY(painted_in(text_pixels(view, link), QColor(0x529CE0)));

        QTest::mouseMove(view, QPoint(5, 5));
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(0x666666));
        QVERIFY(painted_in(text_pixels(view, link), QColor(0x666666)));
        // painted_in() looks only at the brightest pixel; this also catches blue left behind in
        // the fainter glyph edges.
        QVERIFY(all_grey(text_pixels(view, link)));
    }

    void click_opens_the_web_site_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QList<QUrl>>("expected");
        // The whole list is compared, so a click that opened the site twice would fail as well.
        const QList<QUrl> site = {QUrl(QString::fromUtf8(maker::kWebsite))};
        QTest::newRow("left click on the link") << "about-link" << Qt::LeftButton << site;
        QTest::newRow("right click on the link") << "about-link" << Qt::RightButton << QList<QUrl>{};
        QTest::newRow("click on the name") << "about-name" << Qt::LeftButton << QList<QUrl>{};
    }
    void click_opens_the_web_site()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QList<QUrl>, expected);
        open_about_window(recorder());
        AboutView *view = about_windows().value(0);
        // Without a position, mouseClick() aims at the centre of the label.
        QTest::mouseClick(view->findChild<QLabel *>(target), button);
        QCOMPARE(opened_, expected);
        QCOMPARE(about_windows().size(), 1); // the window stays open
    }

    void press_released_outside_the_link_opens_nothing()
    {
        open_about_window(recorder());
        AboutView *view = about_windows().value(0);
        QLabel *link = label(view, "about-link");
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        // The release is sent to the link although its position is 20 pixels past the corner, just
        // as Qt delivers a release to the widget that took the press.
        QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(20, 20));
        QCOMPARE(opened_, QList<QUrl>{});
    }

    void maker_site_is_a_web_address()
    {
        const QUrl site(QString::fromUtf8(maker::kWebsite));
        // A text without a scheme still makes a valid, relative QUrl, so validity alone would not
        // prove that this is a web address.
        QVERIFY(site.isValid());
        QCOMPARE(site.scheme(), QStringLiteral("https"));
        QVERIFY(!site.host().isEmpty());
    }
};

QTEST_MAIN(TestAboutView)
#include "test_about_view.moc"
