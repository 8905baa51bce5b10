#pragma once
// The one interface to work off the UI thread (threads.h lists the threads
// and what each may touch); BackgroundService runs it, tests fake it.
#include "core/threads.h"

#include <atomic>
#include <functional>
#include <memory>

namespace lumen {

// Work too slow for the UI thread (parsing a document for an export or a
// copy, which some hostile documents make take seconds): `work` runs on a
// thread of `lane` (threads.h) and returns what to do with its result on the
// UI thread. Each continuation runs once, unless its job was cancelled or
// this service is gone by then.
class Background {
public:
    virtual ~Background() = default;
    using Continuation = std::function<void()>;
    using Work = std::function<Continuation()>;

    // Set on the UI thread; a job not started yet then never runs (its work
    // is only destroyed), a running one may look at it to stop early, and
    // its continuation does not run.
    class Cancel {
    public:
        void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
        bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
        // For a scan that looks at a flag as it goes.
        const std::atomic<bool> *flag() const { return &cancelled_; }

    private:
        std::atomic<bool> cancelled_{false};
    };
    struct Options {
        Lane lane = Lane::Workers;
        Priority priority = Priority::Soon;
        std::shared_ptr<const Cancel> cancel; // null: never cancelled
    };

    virtual void run(Work work, Options options) = 0;
    void run(Work work) { run(std::move(work), Options{}); }
    // Blocks until every job started so far has run and its continuation
    // has run, jobs those continuations started included. Call on the UI
    // thread; for tests, benchmarks and a component's own flush.
    virtual void flush() = 0;
};


// Runs `work` on `background`, or, without one, at once on this thread.
inline void run_in_background(Background *background, Background::Work work)
{
    if (background) background->run(std::move(work));
    else if (Background::Continuation next = work()) next();
}

} // namespace lumen
