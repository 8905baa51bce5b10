#include "platform/qt_timers.h"

#include <QTimer>

namespace lumen {

void QtTimers::start(QObject *context, int ms, std::function<void()> fn)
{
    // With the context as receiver, destroying it cancels the timer.
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
}

} // namespace lumen
