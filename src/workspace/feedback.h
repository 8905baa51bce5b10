#pragma once
// What the window tells the user besides the documents: the toast (a short
// message that goes by itself) and the progress of what takes a while (a toast with
// a Cancel button). The view animates from this state.
#include "workspace/services.h"
#include "workspace/tab_document.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumen {

// A failure must not look like a success at a glance: it gets its own icon.
enum class ToastKind { Done, Failure };

class Feedback {
public:
    static constexpr int TOAST_HOLD_MS = 2000;      // saves, copying the preview
    static constexpr int TOAST_LONG_HOLD_MS = 2500; // exports and failures
    static constexpr int TOAST_EXIT_MS = 300;
    // A progress that outlasts PROGRESS_DELAY_MS shows a progress toast with its
    // message and a Cancel button until it ends; a quicker one shows nothing.
    static constexpr int PROGRESS_DELAY_MS = 400;

    // `notify` tells the view that something it shows changed.
    Feedback(Timers &timers, std::function<void()> notify);
    ~Feedback();

    const std::optional<QString> &toast_message() const { return toast_message_; }
    bool toast_leaving() const { return toast_leaving_; }
    ToastKind toast_kind() const { return toast_kind_; }
    // Puts the message up for `hold_ms`, then runs the exit phase and removes
    // it. A new toast replaces the old one and its timer. The timer has its own
    // slot, so a later panel or prompt never leaves a toast stuck on screen.
    void show_toast(const QString &message, int hold_ms, ToastKind kind = ToastKind::Done);

    // A progress: something under way the user may watch and cancel (a
    // load, an export). `cancel` runs when the user cancels it while its
    // toast shows; it must undo whatever was done so far, and the progress
    // ends with it. `owner` is the tab it is for, if any.
    ProgressId begin_progress(const QString &message, std::function<void()> cancel,
                      std::optional<TabId> owner = std::nullopt);
    // Done or abandoned; its toast, if any, goes. Unknown ids are ignored.
    void end_progress(ProgressId id);
    // The Cancel button and Esc: cancels the progress whose toast shows. False
    // when none shows.
    bool cancel_shown_progress();
    // The shown progress's message; nothing while no progress toast shows.
    std::optional<QString> progress_message() const;
    // The tab the shown progress is for; nothing when none shows or it has none.
    std::optional<TabId> shown_progress_owner() const;

private:
    struct Progress {
        ProgressId id;
        QString message;
        std::function<void()> cancel;
        std::optional<TabId> owner;
        bool shown = false;
        std::unique_ptr<QObject> timer; // its delay; gone with the progress
    };
    const Progress *shown_progress() const;
    void drop_toast();

    Timers &timers_;
    std::function<void()> notify_;
    std::optional<QString> toast_message_;
    bool toast_leaving_ = false;
    ToastKind toast_kind_ = ToastKind::Done;
    std::unique_ptr<QObject> toast_timer_;
    std::vector<Progress> progresses_;
    ProgressId next_progress_id_ = 1;
};

} // namespace lumen
