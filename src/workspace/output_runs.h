#pragma once
// Exports and copies under way. One runs at a time: a newer one supersedes
// the one still working, and the user may cancel it from its progress toast.
#include "workspace/feedback.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace lumen {

// An export or copy whose document is being built or rendered. Stopped, it
// writes and copies nothing, and whatever still works for it is told to stop.
struct OutputRun {
    bool stopped = false;
    ProgressId progress = 0;
    // Run once when the run stops (a renderer dropping its job).
    std::vector<std::function<void()>> on_stop;
    void stop();
};

class OutputRuns {
public:
    explicit OutputRuns(Feedback &feedback) : feedback_(feedback) {}

    // Starts a run, superseding the one still under way, with
    // `progress_message` for its progress toast. The run outlives the
    // workspace: a chosen file is still written.
    std::shared_ptr<OutputRun> begin(const QString &progress_message, std::optional<TabId> owner);
    // The run's work is done (written, copied or failed): its toast goes.
    void finish(const OutputRun &run);

    // A run is under way: a file the user chose is still to be written.
    bool busy() const { return current_ && !current_->stopped; }
    // Runs `fn` once no run is under way any more (finished or cancelled;
    // a superseding run is waited for too); at once when none is.
    void when_idle(std::function<void()> fn);

private:
    void settle(const OutputRun &run);

    Feedback &feedback_;
    std::shared_ptr<OutputRun> current_;
    std::vector<std::function<void()>> idle_waiters_;
};

} // namespace lumen
