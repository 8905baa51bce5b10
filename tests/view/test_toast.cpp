// The toast's look, place and keyed animation, alone and inside the window.
#include "support/fakes.h"
#include "platform/colors.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/toast.h"
#include "workspace/workspace.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
const Palette DARK = Palette::for_mode(true);

// Toast is created first and the sibling second, so by Qt's default stacking the sibling would
// cover it; the toast has to raise itself to pass. Both children belong to the widget and are
// destroyed with it, so the raw pointers are valid as long as the Root is.
struct Root {
    QWidget widget;
    QWidget *other; // a sibling created after the toast, which must stay below it
    Toast *toast;
    Root()
    {
        widget.resize(800, 600);
        toast = new Toast(&widget);
        other = new QWidget(&widget);
        other->setGeometry(0, 0, 800, 36);
        widget.show();
    }
};

ToastView shown(const QString &text) { return {text, false}; }
ToastView leaving(const QString &text) { return {text, true}; }
} // namespace

// QtTest runs each slot that has a `_data` partner once per row of that table, and each run builds
// its own widgets. Animations are moved by setting their current time, so nothing waits on the
// real clock.
class TestToast : public QObject {
    Q_OBJECT
private slots:
    void frames_follow_the_eased_path_data()
    {
        QTest::addColumn<bool>("is_leaving");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<qreal>("top");
        const qreal ts[] = {0, 0.25, 0.5, 0.75, 1};
        // Ease-in-out by squares: below the middle 2t², above it 1 - 2(1 - t)². For t = 0.25 that
        // is 2 * 0.0625 = 0.125, and 0.75 mirrors it with 0.875.
        const qreal eased[] = {0, 0.125, 0.5, 0.875, 1};
        for (int i = 0; i < 5; ++i) {
            const qreal e = eased[i];
            // Entering slides from -20, above the parent's top edge, down to the resting place at
            // 12, a path of 32 px. At e = 0.125 the top is 4 - 20 = -16.
            QTest::addRow("entering, t=%.2f", ts[i]) << false << ts[i] << e << 32 * e - 20;
            // Leaving runs the same path backwards, fading out as it goes: e = 0.125 gives opacity
            // 0.875 and top 12 - 4 = 8.
            QTest::addRow("leaving, t=%.2f", ts[i]) << true << ts[i] << 1 - e << 12 - 32 * e;
        }
    }
    void frames_follow_the_eased_path()
    {
        QFETCH(bool, is_leaving);
        QFETCH(qreal, t);
        QFETCH(qreal, opacity);
        QFETCH(qreal, top);
        const ToastFrame f = toast_frame(is_leaving, t);
        QCOMPARE(f.opacity, opacity);
        QCOMPARE(f.top, top);
    }

    void looks_and_sits_at_the_top_right()
    {
        Root root;
        root.toast->set_toast(shown("Saved!"), DARK);
        // Jumps to the last frame; until then the toast is still above its resting place and
        // partly transparent, so neither the position nor the colours below would match.
        root.toast->animation()->setCurrentTime(Toast::ANIMATION_MS);
        Toast *t = root.toast;
        QCOMPARE(t->objectName(), QString("toast"));
        QVERIFY(t->isVisible());
        // QRect::right() is left + width - 1, hence the + 1 to get the true edge, 784 here.
        QCOMPARE(t->geometry().right() + 1, 800 - 16);
        QCOMPARE(t->y(), 12);
        QCOMPARE(root.widget.children().last(), t); // drawn above its siblings
        QVERIFY(t->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(t->font().pixelSize(), 12);
        const QFontMetrics fm(t->font());
        // Border, padding, content, padding, border. The 16 px icon sets the least content height,
        // so the toast is 34 px high unless the font is taller.
        QCOMPARE(t->height(), 1 + 8 + std::max(16, fm.height()) + 8 + 1);
        QCOMPARE(t->width(), 1 + 14 + 16 + 6 + fm.horizontalAdvance("Saved!") + 14 + 1);

        const QImage img = t->grab().toImage();
        // The mask drops alpha, leaving the 24-bit value the palette's to_rgb() is compared with.
        const auto rgb = [&](int x, int y) { return img.pixelColor(x, y).rgb() & 0xFFFFFF; };
        QCOMPARE(rgb(8, t->height() / 2), DARK.surface.to_rgb());   // padding
        QCOMPARE(rgb(t->width() / 2, 0), DARK.border.to_rgb());     // 1 px frame
        QCOMPARE(rgb(t->width() / 2, 1), DARK.surface.to_rgb());
        QCOMPARE(rgb(0, 0) == DARK.surface.to_rgb(), false);        // rounded corner
        // The check mark in `muted`, then the text in `heading`.
        const auto has = [&](QRect area, quint32 color) {
            // Only exact matches count, so blended edge pixels are ignored and one fully covered
            // pixel is enough.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (rgb(x, y) == color) return true;
            return false;
        };
        // The icon starts after border and left padding, 1 + 14 = 15. The text area starts after
        // the icon and the 6 px gap, at 37, and stops 15 px before the right edge.
        const QRect icon(15, (t->height() - 16) / 2, 16, 16);
        const QRect text(15 + 16 + 6, 9, t->width() - 15 - 16 - 6 - 15, t->height() - 18);
        QVERIFY(has(icon, DARK.muted.to_rgb()));
        QVERIFY(!has(icon, DARK.heading.to_rgb()));
        QVERIFY(has(text, DARK.heading.to_rgb()));
        QVERIFY(!has(text, DARK.muted.to_rgb()));

        // It follows the root's right edge.
        root.widget.resize(1000, 600);
        QCOMPARE(t->geometry().right() + 1, 1000 - 16);
    }

    // A failure must not wear the success check mark: the warning sign in red,
    // which has to stand out on the surface of either appearance.
    void icon_says_how_it_went_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("failure");
        QTest::newRow("dark, done") << true << false;
        QTest::newRow("dark, failed") << true << true;
        QTest::newRow("light, done") << false << false;
        QTest::newRow("light, failed") << false << true;
    }
    void icon_says_how_it_went()
    {
        QFETCH(bool, dark);
        QFETCH(bool, failure);
        const Palette palette = Palette::for_mode(dark);
        Root root;
        // A success first: the sign must follow the kind, not the first toast.
        root.toast->set_toast(shown("Saved!"), palette);
        ToastView view{"Save failed: Disk full", false, false, failure};
        root.toast->set_toast(view, palette);
        root.toast->animation()->setCurrentTime(Toast::ANIMATION_MS);
        QCOMPARE(root.toast->shows_failure(), failure);

        const QImage img = root.toast->grab().toImage();
        const QRect icon(15, (root.toast->height() - 16) / 2, 16, 16);
        int muted = 0, red = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The check mark is matched by its exact colour, but the sign by a margin of 60
                // over green and blue, so softened edge pixels still count as red.
                if ((c.rgb() & 0xFFFFFF) == palette.muted.to_rgb()) ++muted;
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++red;
            }
        // Both counts are checked in both cases: a sign drawn over a left-over check mark would
        // fail just as a missing sign would.
        QCOMPARE(muted > 0, !failure);
        QCOMPARE(red > 0, failure);
        if (failure) {
            // Readable: the red is far enough from the surface it sits on.
            const QColor sign = Toast::failure_color(palette);
            const QColor surface(QRgb(palette.surface.to_rgb()));
            QVERIFY(std::abs(sign.lightness() - surface.lightness()) > 60);
        }
    }

    // Each row: the toast as the view model gives it, one render after another.
    void keyed_animation_data()
    {
        QTest::addColumn<QList<int>>("phases"); // 0 hidden, 1 shown, 2 leaving
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("restarted");    // the last render began an animation
        QTest::newRow("appears") << QList<int>{0, 1} << "toast-enter" << true;
        QTest::newRow("new text while shown") << QList<int>{1, 1} << "toast-enter" << false;
        QTest::newRow("starts leaving") << QList<int>{1, 2} << "toast-exit" << true;
        // The key stays the same, so changed text must not send a toast that is already on its way
        // out back to the start.
        QTest::newRow("new text while leaving") << QList<int>{1, 2, 2} << "toast-exit" << false;
        QTest::newRow("shown again while leaving") << QList<int>{1, 2, 1} << "toast-enter" << true;
        QTest::newRow("removed") << QList<int>{1, 2, 0} << "" << false;
        QTest::newRow("shown again after removal") << QList<int>{1, 2, 0, 1} << "toast-enter" << true;
    }
    void keyed_animation()
    {
        QFETCH(QList<int>, phases);
        QFETCH(QString, key);
        QFETCH(bool, restarted);
        Root root;
        int n = 0;
        for (int phase : phases) {
            // Let every animation run to its end before the next render.
            if (root.toast->isVisible()) root.toast->animation()->setCurrentTime(Toast::ANIMATION_MS);
            // Counted for hidden phases too, so the number is the render's place in the list: {1,
            // 2, 0, 1} must end with "message 4".
            const QString text = QString("message %1").arg(++n);
            if (phase == 0) root.toast->set_toast(std::nullopt, DARK);
            else root.toast->set_toast(phase == 2 ? leaving(text) : shown(text), DARK);
        }
        QCOMPARE(root.toast->animation_key(), key);
        QCOMPARE(root.toast->isVisible(), !key.isEmpty());
        if (key.isEmpty()) return;
        QCOMPARE(root.toast->message(), QString("message %1").arg(n));
        // The loop finished any earlier animation, so a time of 0 can only come from a new start;
        // an animation left alone still stands at its end.
        QCOMPARE(root.toast->animation()->currentTime() == 0, restarted);
        const bool is_leaving = key == "toast-exit";
        const ToastFrame expected = toast_frame(is_leaving, restarted ? 0 : 1);
        QCOMPARE(root.toast->frame(), expected);
        QCOMPARE(root.toast->y(), qRound(expected.top));
        // Halfway through a 300 ms run. Both directions cross at this point: 32 * 0.5 - 20 and 12
        // - 32 * 0.5 are both -4.
        root.toast->animation()->setCurrentTime(150);
        QCOMPARE(root.toast->y(), qRound(toast_frame(is_leaving, 0.5).top));
    }

    void window_shows_the_workspace_toast()
    {
        // Declared before the window so that it is destroyed after it: the workspace the window
        // owns is built on these services.
        FakeServices fx;
        MainWindow win;
        win.set_workspace(std::make_unique<Workspace>(fx.services()));
        win.resize(1200, 800);
        win.show();
        Workspace &w = *win.workspace();
        Toast *t = toast_of(&win);
        QVERIFY(t);
        QCOMPARE(t->parentWidget(), root_of(&win));
        QVERIFY(!t->isVisible());

        w.show_toast("Saved!", Workspace::TOAST_HOLD_MS);
        // Applies the pending view update now; without it the checks would see the window as it
        // was before the workspace changed.
        win.flush_updates();
        QVERIFY(t->isVisible());
        QCOMPARE(t->message(), QString("Saved!"));
        QCOMPARE(t->animation_key(), QString("toast-enter"));
        QCOMPARE(t->geometry().right() + 1, root_of(&win)->width() - 16);

        // Fake time: the hold runs out and the toast turns to leaving. It is removed only after a
        // further 300 ms, so the two steps are advanced and flushed separately.
        fx.timers.advance(2000);
        win.flush_updates();
        QCOMPARE(t->animation_key(), QString("toast-exit"));
        fx.timers.advance(300);
        win.flush_updates();
        QVERIFY(!t->isVisible());
    }
};

QTEST_MAIN(TestToast)
#include "test_toast.moc"
