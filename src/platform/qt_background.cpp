#include "platform/qt_background.h"

#include <QCoreApplication>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace lumen {

namespace {

// Linux applies a nice value to the calling thread alone.
void lower_thread_priority()
{
#ifdef Q_OS_LINUX
    static thread_local const bool lowered = [] {
        constexpr int BACKGROUND_NICE = 10;
        return setpriority(PRIO_PROCESS, id_t(gettid()), BACKGROUND_NICE) == 0;
    }();
    Q_UNUSED(lowered);
#endif
}

} // namespace

QtBackground::QtBackground(QObject *parent) : QObject(parent)
{
    pool_.setMaxThreadCount(THREADS);
}

QtBackground::~QtBackground()
{
    // A running work posts its continuation to this object; it is discarded
    // with the object.
    pool_.waitForDone();
}

void QtBackground::run(Work work)
{
    pool_.start([this, work = std::move(work)] {
        lower_thread_priority();
        Continuation next = work();
        QMetaObject::invokeMethod(
            this, [next = std::move(next)] { if (next) next(); }, Qt::QueuedConnection);
    });
}

void QtBackground::flush()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace lumen
