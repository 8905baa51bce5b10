#pragma once
// The one way off the UI thread: the Background service on threads of its
// own, one set per lane (threads.h). Jobs wait in their lane by priority,
// then in order; the Render and Disk lanes run one job at a time.
//
// Built on std::thread and std::mutex, not on Qt's pool, so that the
// thread sanitizer follows every hand-over: a job and its captures go to a
// thread under the service's mutex, and its continuation comes back the
// same way (the UI thread is only woken by a posted event, then takes the
// continuations under the mutex).
#include "core/background.h"

#include <QObject>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace lumen {

// The jobs one owner started, so that it can wait for them before it goes
// (they use it): each job's work holds a ticket, and wait() returns once no
// ticket is left, whether the jobs ran or were dropped. Works with any
// Background, a fake that runs jobs at once included.
class JobGroup {
public:
    ~JobGroup() { wait(); }
    std::shared_ptr<void> ticket();
    void wait();

private:
    struct State;
    std::shared_ptr<State> state_ = make_state();
    static std::shared_ptr<State> make_state();
};

class BackgroundService : public QObject, public Background {
    Q_OBJECT
public:
    // Two workers: a superseded job that still runs (a parse cannot always
    // be stopped) does not hold up the one that replaced it.
    static constexpr int WORKERS = 2;

    // `on_thread_start` runs first on each thread the service starts (the
    // platform lowers the thread's priority there). Threads start with the
    // first job of their lane and live as long as the service.
    explicit BackgroundService(std::function<void()> on_thread_start = {}, QObject *parent = nullptr);
    // Jobs not started yet are dropped; running ones are waited for, and
    // their continuations dropped.
    ~BackgroundService() override;

    using Background::run;
    void run(Work work, Options options) override;

    void flush() override;
    // Blocks until `lane` has nothing waiting or running; continuations are
    // left for the event loop.
    void wait_idle(Lane lane);

protected:
    bool event(QEvent *event) override;

private:
    struct Job {
        Work work;
        std::shared_ptr<const Cancel> cancel;
        Priority priority = Priority::Soon;
    };
    struct LaneState {
        std::vector<std::deque<Job>> waiting = std::vector<std::deque<Job>>(3); // by Priority
        std::vector<std::thread> threads;
        int running = 0;
        int idle = 0;
        std::condition_variable wake;
    };
    struct Done {
        Continuation next;
        std::shared_ptr<const Cancel> cancel;
    };
    void serve(Lane lane);
    bool lane_idle(const LaneState &state) const;
    static int threads_of(Lane lane) { return lane == Lane::Workers ? WORKERS : 1; }
    // Runs the continuations that came back; false when there were none.
    bool deliver();

    std::function<void()> on_thread_start_;
    std::mutex mutex_;
    std::condition_variable settled_; // a job ended
    std::array<LaneState, 3> lanes_;
    std::deque<Done> done_; // guarded by mutex_
    bool woken_ = false;    // a wake-up event is on its way; guarded by mutex_
    bool stopping_ = false;
};

} // namespace lumen
