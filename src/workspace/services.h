#pragma once
// What the workspace needs from the platform, as small interfaces so that the
// workspace runs in tests with scripted answers and virtual time.
//
// Every asynchronous call takes a context object: when the context is
// destroyed before the answer arrives, the callback never runs. The workspace
// passes its pending-task context, so replacing the task cancels the answer.
#include "workspace/threads.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace lumen {

struct Prompt {
    QString message;
    QString detail;
    QStringList buttons; // in order; the answer is an index into this list
    int default_button = 0; // the one Enter presses
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    using PathCallback = std::function<void(std::optional<QString>)>;
    using AnswerCallback = std::function<void(std::optional<int>)>;

    // Files only, one selection. Nothing when the user cancels.
    virtual void choose_open_path(QObject *context, PathCallback done) = 0;
    virtual void choose_save_path(QObject *context, const QString &start_dir,
                                  const QString &suggested_name, PathCallback done) = 0;
    // A warning-level prompt; nothing when it goes away without an answer.
    virtual void ask(QObject *context, const Prompt &prompt, AnswerCallback done) = 0;
    // Whether one of these panels or prompts is on screen now.
    virtual bool showing() const = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    // Runs `fn` once after `ms` on the UI thread, unless `context` is gone by then.
    virtual void start(QObject *context, int ms, std::function<void()> fn) = 0;
};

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

// The application and the main window, as far as the workspace drives them.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void quit() = 0;
    virtual void bring_to_front() = 0;
    // The toolkit theme and the native window follow the dark/light mode.
    virtual void apply_appearance(bool dark) = 0;
};

struct Services {
    class TextInputFactory *inputs = nullptr;
    Dialogs *dialogs = nullptr;
    Timers *timers = nullptr;
    AppHost *host = nullptr;
    Background *background = nullptr;
};

} // namespace lumen
