/*
 * Keeps one output run current: beginning another stops its predecessor, while finishing or
 * cancelling settles a run, which releases the idle waiters only if that run is still current.
 */
#include "workspace/output_runs.h"

#include <utility>

namespace lumen {

void OutputRun::stop()
{
    if (stopped) return;
    // Set before the callbacks, so one that calls stop() again returns at once.
    stopped = true;
    for (auto &fn : std::exchange(on_stop, {})) fn();
}

std::shared_ptr<OutputRun> OutputRuns::begin(const QString &progress_message, std::optional<TabId> owner)
{
    if (current_) {
        feedback_.end_progress(current_->progress);
        // Stopped but not settled, so the idle waiters stay queued for the new run.
        current_->stop();
    }
    auto run = std::make_shared<OutputRun>();
    std::weak_ptr<OutputRun> weak = run;
    run->progress = feedback_.begin_progress(progress_message, [this, weak] {
        if (auto r = weak.lock()) {
            r->stop();
            settle(*r);
        }
    }, owner);
    current_ = run;
    return run;
}

void OutputRuns::finish(const OutputRun &run)
{
    feedback_.end_progress(run.progress);
    settle(run);
}

void OutputRuns::settle(const OutputRun &run)
{
    if (current_.get() != &run) return; // superseded: its successor is waited for
    current_.reset();
    // The list is emptied first, so a waiter may call when_idle() without changing the list being
    // walked.
    for (auto &fn : std::exchange(idle_waiters_, {})) fn();
}

void OutputRuns::when_idle(std::function<void()> fn)
{
    if (!busy()) {
        fn();
        return;
    }
    idle_waiters_.push_back(std::move(fn));
}

} // namespace lumen
