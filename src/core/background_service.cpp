/*
 * Moves jobs to lane threads and their continuations back. run() queues a job; serve() takes it,
 * runs it unlocked, puts the continuation in done_ and posts a wake event if none is pending.
 * event() or flush() then calls deliver(), which runs the continuations on the calling thread.
 * mutex_ guards the queues, counters and flags, `wake` tells a lane of new work, and settled_
 * tells waiters that a job ended.
 */
#include "core/background_service.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumen {

namespace {

QEvent::Type wake_type()
{
    static const auto registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}

} // namespace

struct JobGroup::State {
    std::mutex mutex;
    std::condition_variable none_left;
    int open = 0;
};

std::shared_ptr<JobGroup::State> JobGroup::make_state() { return std::make_shared<State>(); }

std::shared_ptr<void> JobGroup::ticket()
{
    {
        std::lock_guard lock(state_->mutex);
        ++state_->open;
    }
    // A shared_ptr made with a null pointer still runs its deleter when the last copy goes, which
    // closes the ticket. The deleter shares ownership of the state, so it does not depend on the
    // group.
    return std::shared_ptr<void>(nullptr, [state = state_](void *) {
        std::lock_guard lock(state->mutex);
        if (--state->open == 0) state->none_left.notify_all();
    });
}

void JobGroup::wait()
{
    std::unique_lock lock(state_->mutex);
    state_->none_left.wait(lock, [this] { return state_->open == 0; });
}

BackgroundService::BackgroundService(std::function<void()> on_thread_start, QObject *parent)
    : QObject(parent), on_thread_start_(std::move(on_thread_start))
{
}

BackgroundService::~BackgroundService()
{
    std::vector<Job> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (LaneState &lane : lanes_) {
            for (auto &queue : lane.waiting)
                for (Job &job : queue) dropped.push_back(std::move(job));
            for (auto &queue : lane.waiting) queue.clear();
            for (std::thread &t : lane.threads) threads.push_back(std::move(t));
            lane.threads.clear();
            lane.wake.notify_all();
        }
    }
    dropped.clear(); // their captures go here, outside the lock
    // Joined without the lock, since serve() needs it to finish its job and see stopping_.
    for (std::thread &t : threads) t.join();
    std::lock_guard lock(mutex_);
    done_.clear();
}

void BackgroundService::run(Work work, Options options)
{
    if (!work) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    LaneState &lane = lanes_[size_t(options.lane)];
    lane.waiting[size_t(options.priority)].push_back({std::move(work), std::move(options.cancel), options.priority});
    // An idle thread is woken first; a new one starts only below the lane's limit. Otherwise the
    // job just waits, as serve() looks at the queues again after each job.
    if (lane.idle > 0) lane.wake.notify_one();
    else if (int(lane.threads.size()) < threads_of(options.lane))
        lane.threads.emplace_back([this, which = options.lane] { serve(which); });
}

void BackgroundService::serve(Lane which)
{
    if (on_thread_start_) on_thread_start_();
    std::unique_lock lock(mutex_);
    LaneState &lane = lanes_[size_t(which)];
    for (;;) {
        Job job;
        bool found = false;
        // From the back: the queue with the highest Priority value goes first, and within one
        // queue the oldest job.
        for (auto queue = lane.waiting.rbegin(); queue != lane.waiting.rend() && !found; ++queue) {
            if (queue->empty()) continue;
            job = std::move(queue->front());
            queue->pop_front();
            found = true;
        }
        if (!found) {
            if (stopping_) return;
            ++lane.idle;
            // The queues and stopping_ were checked under this same lock, which wait() gives up as
            // it sleeps, so no notify is lost in between.
            lane.wake.wait(lock);
            --lane.idle;
            continue;
        }
        ++lane.running;
        lock.unlock();
        Continuation next;
        if (!job.cancel || !job.cancel->cancelled()) next = job.work();
        job.work = nullptr; // the captures are freed on this thread, not the UI thread
        lock.lock();
        --lane.running;
        if (next && !stopping_) {
            done_.push_back({std::move(next), std::move(job.cancel)});
            // One event fetches the whole of done_, so another is posted only after deliver() has
            // cleared woken_.
            if (!woken_) {
                woken_ = true;
                QCoreApplication::postEvent(this, new QEvent(wake_type()));
            }
        }
        settled_.notify_all();
        if (next) {
            // Stopping: dropped, outside the lock.
            lock.unlock();
            next = nullptr;
            lock.lock();
        }
    }
}

bool BackgroundService::lane_idle(const LaneState &lane) const
{
    if (lane.running > 0) return false;
    for (const auto &queue : lane.waiting)
        if (!queue.empty()) return false;
    return true;
}

bool BackgroundService::deliver()
{
    std::deque<Done> batch;
    {
        std::lock_guard lock(mutex_);
        // Taken whole under the lock and run outside it, so a continuation may call run() without
        // deadlock.
        batch.swap(done_);
        woken_ = false;
    }
    for (Done &d : batch)
        if (!d.cancel || !d.cancel->cancelled()) d.next();
    return !batch.empty();
}

bool BackgroundService::event(QEvent *event)
{
    if (event->type() != wake_type()) return QObject::event(event);
    deliver();
    return true;
}

void BackgroundService::flush()
{
    // serve() lowers `running` and fills done_ under one lock, so once the lanes are idle the
    // results are there to deliver. Continuations may start new jobs, hence the loop until a round
    // finds none.
    do {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] {
            for (const LaneState &lane : lanes_)
                if (!lane_idle(lane)) return false;
            return true;
        });
    } while (deliver());
}

void BackgroundService::wait_idle(Lane which)
{
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this, which] { return lane_idle(lanes_[size_t(which)]); });
}

} // namespace lumen
