#include "workspace/feedback.h"

#include <algorithm>

namespace lumen {

Feedback::Feedback(Timers &timers, std::function<void()> notify) : timers_(timers), notify_(std::move(notify)) {}

Feedback::~Feedback() = default;

void Feedback::show_toast(const QString &message, int hold_ms, ToastKind kind)
{
    toast_message_ = message;
    toast_kind_ = kind;
    toast_leaving_ = false;
    notify_();

    // Replacing the context cancels the previous toast's timer. deleteLater:
    // a toast may be put up from inside a callback bound to the old one.
    if (toast_timer_) toast_timer_.release()->deleteLater();
    toast_timer_ = std::make_unique<QObject>();
    QObject *timer = toast_timer_.get();
    timers_.start(timer, hold_ms, [this, timer] {
        if (toast_timer_.get() != timer) return;
        toast_leaving_ = true;
        notify_();
        timers_.start(timer, TOAST_EXIT_MS, [this, timer] {
            if (toast_timer_.get() != timer) return;
            drop_toast();
            notify_();
        });
    });
}

void Feedback::drop_toast()
{
    toast_message_.reset();
    toast_kind_ = ToastKind::Done;
    toast_leaving_ = false;
    if (toast_timer_) toast_timer_.release()->deleteLater();
}

WorkId Feedback::begin_work(const QString &message, std::function<void()> cancel, std::optional<TabId> owner)
{
    const WorkId id = next_work_id_++;
    auto timer = std::make_unique<QObject>();
    // A quick job never shows its toast: no flash for work the user hardly
    // waited for.
    timers_.start(timer.get(), PROGRESS_DELAY_MS, [this, id] {
        auto it = std::find_if(works_.begin(), works_.end(), [id](const Work &w) { return w.id == id; });
        if (it == works_.end()) return;
        it->shown = true;
        // One toast at a time: the progress replaces a completion message,
        // whose timer goes with it.
        drop_toast();
        notify_();
    });
    works_.push_back({id, message, std::move(cancel), owner, false, std::move(timer)});
    return id;
}

void Feedback::end_work(WorkId id)
{
    auto it = std::find_if(works_.begin(), works_.end(), [id](const Work &w) { return w.id == id; });
    if (it == works_.end()) return;
    const bool was_shown = it->shown;
    // deleteLater: the delay's own callback may be what ends the work.
    it->timer.release()->deleteLater();
    works_.erase(it);
    if (was_shown) notify_();
}

const Feedback::Work *Feedback::shown_work() const
{
    // The newest shown work owns the toast; an older one shows again once
    // the newer ends.
    for (auto it = works_.rbegin(); it != works_.rend(); ++it)
        if (it->shown) return &*it;
    return nullptr;
}

std::optional<QString> Feedback::progress_message() const
{
    if (const Work *w = shown_work()) return w->message;
    return std::nullopt;
}

std::optional<TabId> Feedback::shown_work_owner() const
{
    if (const Work *w = shown_work()) return w->owner;
    return std::nullopt;
}

bool Feedback::cancel_shown_work()
{
    const Work *w = shown_work();
    if (!w) return false;
    const WorkId id = w->id;
    std::function<void()> cancel = w->cancel;
    end_work(id);
    if (cancel) cancel();
    return true;
}

} // namespace lumen
