// Keys as the platform delivers them, typed on a typist's schedule, and the
// frame that shows each.
#include "bench.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Qt's own entry for a key from the window system (QtGui exports it for its
// test library): the shortcut map sees a press first, then the key goes to
// the window's focus object through QApplication and its event filters.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text = QString(), bool autorep = false, ushort count = 1);

namespace lumen::bench {

void press_key(QWindow *window, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text);
}

bool wait_for_paint(PaintSeen &watcher, double limit_ms)
{
    const double give_up = now_ms() + limit_ms;
    QCoreApplication::sendPostedEvents();
    while (!watcher.seen && now_ms() < give_up) {
        // Sleeps until something arrives, as the application's loop does;
        // the timer only bounds the wait.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(int(std::max(1.0, give_up - now_ms())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return watcher.seen;
}

ScheduledKey letter(int i) { return {Qt::Key_A + i % 26, QString(QChar(u'a' + i % 26))}; }

namespace {

// When the window's update that painted `seen`'s widget was done: its paint
// and its flush to the screen. Work posted to run after the frame (a
// render's start) is handled in the same turn of the loop, after it, and is
// not part of the frame.
class FrameEnd : public QObject {
public:
    explicit FrameEnd(const PaintSeen &seen) : seen_(seen) {}
    double at_ms = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || at_ms >= 0) return false;
        // The window's own handling, here, so that its end can be read.
        watched->event(event);
        if (seen_.seen) at_ms = now_ms();
        return true;
    }

private:
    const PaintSeen &seen_;
};

} // namespace

ScheduledTyping type_on_schedule(QWindow *window, QWidget *viewport, int count,
                                 const std::function<ScheduledKey(int)> &key_for, double interval_ms)
{
    ScheduledTyping out;
    out.latency_ms.reserve(std::size_t(count));
    const double start = now_ms();
    for (int i = 0; i < count; ++i) {
        const double due = start + i * interval_ms;
        // The program runs on until the key is due: results applied, slices
        // of background work, paints. Whatever is running when it falls due
        // delays the key.
        if (now_ms() < due) {
            QEventLoop loop;
            QTimer::singleShot(int(std::ceil(due - now_ms())), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
        PaintSeen watcher;
        viewport->installEventFilter(&watcher);
        FrameEnd frame(watcher);
        viewport->window()->installEventFilter(&frame);
        const ScheduledKey k = key_for(i);
        press_key(window, k.key, Qt::NoModifier, k.text);
        if (!wait_for_paint(watcher)) {
            ++out.unpainted;
            viewport->repaint();
        }
        out.latency_ms.push_back((frame.at_ms >= 0 ? frame.at_ms : now_ms()) - due);
        viewport->window()->removeEventFilter(&frame);
        viewport->removeEventFilter(&watcher);
    }
    return out;
}

} // namespace lumen::bench
