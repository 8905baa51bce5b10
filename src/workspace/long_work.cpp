// Work that takes a while: its progress toast, its cancelling, and the runs
// of exports and copies.
#include "workspace/workspace.h"

#include <algorithm>

namespace lumen {

void OutputRun::stop()
{
    if (stopped) return;
    stopped = true;
    for (auto &fn : std::exchange(on_stop, {})) fn();
}

WorkId Workspace::begin_work(const QString &message, std::function<void()> cancel)
{
    const WorkId id = next_work_id_++;
    auto timer = std::make_unique<QObject>();
    // A quick job never shows its toast: no flash for work the user hardly
    // waited for.
    services_.timers->start(timer.get(), PROGRESS_DELAY_MS, [this, id] {
        auto it = std::find_if(works_.begin(), works_.end(), [id](const Work &w) { return w.id == id; });
        if (it == works_.end()) return;
        it->shown = true;
        // One toast at a time: the progress replaces a completion message,
        // whose timer goes with it.
        toast_message_.reset();
        toast_leaving_ = false;
        if (toast_timer_) toast_timer_.release()->deleteLater();
        notify();
    });
    works_.push_back({id, message, std::move(cancel), false, std::move(timer)});
    return id;
}

void Workspace::end_work(WorkId id)
{
    auto it = std::find_if(works_.begin(), works_.end(), [id](const Work &w) { return w.id == id; });
    if (it == works_.end()) return;
    const bool was_shown = it->shown;
    // deleteLater: the delay's own callback may be what ends the work.
    it->timer.release()->deleteLater();
    works_.erase(it);
    if (was_shown) notify();
}

const Workspace::Work *Workspace::shown_work() const
{
    // The newest shown work owns the toast; an older one shows again once
    // the newer ends.
    for (auto it = works_.rbegin(); it != works_.rend(); ++it)
        if (it->shown) return &*it;
    return nullptr;
}

std::optional<QString> Workspace::progress_message() const
{
    if (const Work *w = shown_work()) return w->message;
    return std::nullopt;
}

bool Workspace::is_working(WorkId id) const
{
    return std::any_of(works_.begin(), works_.end(), [id](const Work &w) { return w.id == id; });
}

bool Workspace::cancel_shown_work()
{
    const Work *w = shown_work();
    if (!w) return false;
    const WorkId id = w->id;
    std::function<void()> cancel = w->cancel;
    end_work(id);
    if (cancel) cancel();
    return true;
}

std::shared_ptr<OutputRun> Workspace::begin_output_run(const QString &progress_message)
{
    if (output_run_) {
        end_work(output_run_->work);
        output_run_->stop();
    }
    auto run = std::make_shared<OutputRun>();
    std::weak_ptr<OutputRun> weak = run;
    run->work = begin_work(progress_message, [weak] {
        if (auto r = weak.lock()) r->stop();
    });
    output_run_ = run;
    return run;
}

void Workspace::finish_output_run(const OutputRun &run)
{
    end_work(run.work);
}

} // namespace lumen
