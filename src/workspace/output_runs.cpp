#include "workspace/output_runs.h"

#include <utility>

namespace lumen {

void OutputRun::stop()
{
    if (stopped) return;
    stopped = true;
    for (auto &fn : std::exchange(on_stop, {})) fn();
}

std::shared_ptr<OutputRun> OutputRuns::begin(const QString &progress_message)
{
    if (current_) {
        feedback_.end_work(current_->work);
        current_->stop();
    }
    auto run = std::make_shared<OutputRun>();
    std::weak_ptr<OutputRun> weak = run;
    run->work = feedback_.begin_work(progress_message, [weak] {
        if (auto r = weak.lock()) r->stop();
    });
    current_ = run;
    return run;
}

} // namespace lumen
