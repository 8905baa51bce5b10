#include "workspace/task_slot.h"

namespace lumen {

// deleteLater throughout: the task being replaced or ended may be the one
// whose callback is running right now, and its context must outlive that call.

QObject *TaskSlot::begin()
{
    cancel();
    task_ = std::make_unique<QObject>();
    return task_.get();
}

void TaskSlot::end(const QObject *context)
{
    if (is_current(context)) cancel();
}

void TaskSlot::cancel()
{
    if (task_) task_.release()->deleteLater();
}

} // namespace lumen
