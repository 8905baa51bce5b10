#include "platform/qt_background.h"

#include "platform/thread_priority.h"

#include <QCoreApplication>

namespace lumen {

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
