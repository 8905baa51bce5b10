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

ProgressId Feedback::begin_progress(const QString &message, std::function<void()> cancel, std::optional<TabId> owner)
{
    const ProgressId id = next_progress_id_++;
    auto timer = std::make_unique<QObject>();
    // A quick progress never shows its toast: no flash for what the user hardly
    // waited for.
    timers_.start(timer.get(), PROGRESS_DELAY_MS, [this, id] {
        auto it = std::find_if(progresses_.begin(), progresses_.end(), [id](const Progress &w) { return w.id == id; });
        if (it == progresses_.end()) return;
        it->shown = true;
        // One toast at a time: the progress replaces a completion message,
        // whose timer goes with it.
        drop_toast();
        notify_();
    });
    progresses_.push_back({id, message, std::move(cancel), owner, false, std::move(timer)});
    return id;
}

void Feedback::end_progress(ProgressId id)
{
    auto it = std::find_if(progresses_.begin(), progresses_.end(), [id](const Progress &w) { return w.id == id; });
    if (it == progresses_.end()) return;
    const bool was_shown = it->shown;
    // deleteLater: the delay's own callback may be what ends the progress.
    it->timer.release()->deleteLater();
    progresses_.erase(it);
    if (was_shown) notify_();
}

const Feedback::Progress *Feedback::shown_progress() const
{
    // The newest shown progress owns the toast; an older one shows again once
    // the newer ends.
    for (auto it = progresses_.rbegin(); it != progresses_.rend(); ++it)
        if (it->shown) return &*it;
    return nullptr;
}

std::optional<QString> Feedback::progress_message() const
{
    if (const Progress *w = shown_progress()) return w->message;
    return std::nullopt;
}

std::optional<TabId> Feedback::shown_progress_owner() const
{
    if (const Progress *w = shown_progress()) return w->owner;
    return std::nullopt;
}

bool Feedback::cancel_shown_progress()
{
    const Progress *w = shown_progress();
    if (!w) return false;
    const ProgressId id = w->id;
    std::function<void()> cancel = w->cancel;
    end_progress(id);
    if (cancel) cancel();
    return true;
}

} // namespace lumen
