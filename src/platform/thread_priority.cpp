/*
 * Raises the calling thread's nice value to 10 on Linux.
 */
#include "platform/thread_priority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace lumen {

void lower_thread_priority()
{
#ifdef Q_OS_LINUX
    // The initialiser runs once per thread, so a failed attempt is not retried.
    static thread_local const bool lowered = [] {
        constexpr int BACKGROUND_NICE = 10;
        return setpriority(PRIO_PROCESS, id_t(gettid()), BACKGROUND_NICE) == 0;
    }();
    Q_UNUSED(lowered);
#endif
}

} // namespace lumen
