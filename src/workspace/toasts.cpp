// The toast's state and its timer; the view animates from these two fields.
#include "workspace/workspace.h"

namespace lumen {

void Workspace::show_toast(const QString &message, int hold_ms)
{
    toast_message_ = message;
    toast_leaving_ = false;
    notify();

    // Replacing the context cancels the previous toast's timer. deleteLater:
    // a toast may be put up from inside a callback bound to the old one.
    if (toast_timer_) toast_timer_.release()->deleteLater();
    toast_timer_ = std::make_unique<QObject>();
    QObject *timer = toast_timer_.get();
    services_.timers->start(timer, hold_ms, [this, timer] {
        if (toast_timer_.get() != timer) return;
        toast_leaving_ = true;
        notify();
        services_.timers->start(timer, TOAST_EXIT_MS, [this, timer] {
            if (toast_timer_.get() != timer) return;
            toast_message_.reset();
            toast_leaving_ = false;
            toast_timer_.release()->deleteLater();
            notify();
        });
    });
}

} // namespace lumen
