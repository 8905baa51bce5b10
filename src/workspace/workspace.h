#pragma once
// The workspace behind the main window: the ordered tabs, the active tab, the
// window-wide modes, the toast state and the one background-operation slot.
// All of it lives on the UI thread; the view re-renders on changed().
#include "core/keystroke.h"
#include "core/open_url.h"
#include "workspace/document_file.h"
#include "workspace/services.h"
#include "workspace/tab_document.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumen {

struct SaveSnapshot;

// An export or copy whose document is being built or rendered. A newer one
// supersedes it, and the user may cancel it: it then writes and copies
// nothing, and whatever still works for it is told to stop.
struct OutputRun {
    bool stopped = false;
    WorkId work = 0;
    // Run once when the run stops (a renderer dropping its job).
    std::vector<std::function<void()>> on_stop;
    void stop();
};

struct Tab {
    TabId id;
    std::unique_ptr<TabDocument> doc;
};

class Workspace : public QObject {
    Q_OBJECT
public:
    static constexpr int OPEN_QUEUE_POLL_MS = 200;

    // Construction (`new`): the welcome tab, the open-queue poller, and the
    // most recently queued document loaded into the first tab.
    explicit Workspace(Services services, OpenUrlQueue &queue = OPEN_URL_QUEUE(),
                            QObject *parent = nullptr);
    ~Workspace() override;

    // --- state -------------------------------------------------------------
    const std::vector<Tab> &tabs() const { return tabs_; }
    TabId active_tab() const { return active_tab_; }
    TabId next_tab_id() const { return next_tab_id_; }
    TabDocument *find_tab(TabId id) const;
    TabDocument &active_document() const; // the invariant says it exists
    int position_of(TabId id) const;       // -1 when absent
    bool any_dirty() const;

    bool preview_mode() const { return preview_mode_; }
    bool dark_mode() const { return dark_mode_; }
    const std::optional<QString> &toast_message() const { return toast_message_; }
    bool toast_leaving() const { return toast_leaving_; }
    const std::optional<QString> &pending_open_path() const { return pending_open_path_; }
    void set_pending_open_path(const QString &path) { pending_open_path_ = path; }

    // --- tabs ----------------------------------------------------------------
    TabId create_tab();
    void on_input_change(TextInput *input);
    void new_file();
    void switch_to_tab(int n);
    void next_tab();
    void prev_tab();
    void activate_tab(TabId id);
    // The Ctrl-key tab shortcuts; true when the keystroke was taken.
    bool intercept_tab_shortcuts(const Keystroke &key);
    static bool is_tab_shortcut(const Keystroke &key);

    // --- files ---------------------------------------------------------------
    // Opening a file hands its text to the new tab's input in pieces of about
    // this many characters, as many as fit in LOAD_SLICE_MS, then lets the
    // event loop run before the next.
    static constexpr qsizetype LOAD_PIECE = 32 * 1024;
    static constexpr int LOAD_SLICE_MS = 12;
    static constexpr const char *UNTITLED_FILE_NAME = "untitled.md";
    bool load_path(const QString &path);
    void open_file();
    // Writes the active tab to its file, or asks for a path first.
    void save_file();
    // Always asks for a path, starting at the tab's own file when it has one.
    void save_file_as();
    // Where the save panels start: $HOME/Documents, or the relative
    // "Documents" when HOME is unset or not valid Unicode.
    static QString default_save_dir();
    // The open-failure toast, for a path that could not be read and for a
    // file URL of another machine.
    void report_failed_open(const QString &path, const QString &reason);
    // A document dropped onto the window: opened now, or, while one of our
    // panels or prompts is on screen, queued until it has gone, as documents
    // handed over by another launch are.
    void request_open(const OpenRequest &request);
    void report_refused_open(const QString &url);

    // --- closing and quitting ------------------------------------------------
    // Closes the tab, asking first when it has unsaved changes.
    void close_tab(TabId id);
    void do_close_tab(TabId id);
    // Asks about each dirty tab in order, then quits the application. A failed
    // save, Cancel or a dismissed prompt stops the sequence; nothing is lost.
    void quit_with_dirty_check();
    // The main window's close hook: true when the window may close.
    bool confirm_window_close();

    // --- toasts --------------------------------------------------------------
    static constexpr int TOAST_HOLD_MS = 2000;      // saves, copying the preview
    static constexpr int TOAST_LONG_HOLD_MS = 2500; // exports and failures
    static constexpr int TOAST_EXIT_MS = 300;
    // Puts the message up for `hold_ms`, then runs the exit phase and removes
    // it. A new toast replaces the old one and its timer. The timer has its own
    // slot, so a later panel or prompt never leaves a toast stuck on screen.
    void show_toast(const QString &message, int hold_ms);

    // --- long work -----------------------------------------------------------
    // Work that outlasts PROGRESS_DELAY_MS shows a progress toast with its
    // message and a Cancel button until it ends; quicker work shows nothing.
    static constexpr int PROGRESS_DELAY_MS = 400;
    // `cancel` runs when the user cancels the work while its toast shows; it
    // must undo whatever the work did so far. The work ends with it.
    WorkId begin_work(const QString &message, std::function<void()> cancel);
    // Done or abandoned; its toast, if any, goes. Unknown ids are ignored.
    void end_work(WorkId id);
    // The Cancel button and Esc: cancels the work whose toast shows. False
    // when none shows.
    bool cancel_shown_work();
    // The shown work's message; nothing while no progress toast shows.
    std::optional<QString> progress_message() const;
    bool is_working(WorkId id) const;

    // --- modes ---------------------------------------------------------------
    void toggle_preview_mode();
    void toggle_dark_mode();
    void toggle_vim_mode();

    // --- modal editing -------------------------------------------------------
    // One key press for the active tab's modal engine: parse it, run the
    // command on the tab's input, store a changed text in `content`, notify.
    void handle_vim_keystroke(const QString &key, bool shift, bool control);
    // Whether the modal interceptor takes this key press; no side effects.
    bool claims_modal_key(const Keystroke &key) const;
    // The modal interceptor; true when the keystroke was taken.
    bool intercept_modal_keys(const Keystroke &key);

    // --- background operation slot -------------------------------------------
    // Replaces the pending task: the previous context is destroyed, which drops
    // every callback bound to it. Returns the new task's context.
    QObject *begin_pending_task();
    bool is_pending_task(const QObject *context) const;
    void end_pending_task(const QObject *context);
    // Drops whatever operation waits, as starting a new one would.
    void cancel_pending_task();

    // --- exports and copies ------------------------------------------------
    // Starts an export's or copy's work, superseding the one still under way,
    // with `progress_message` for its progress toast. The run outlives the
    // workspace: a chosen file is still written.
    std::shared_ptr<OutputRun> begin_output_run(const QString &progress_message);
    // The run's work is done (written, copied or failed): its toast goes.
    void finish_output_run(const OutputRun &run);

    const Services &services() const { return services_; }

    // Asks the view to re-render.
    void notify();

signals:
    void changed();
    // Keyboard focus should go to the active tab's editor.
    void focus_requested();
    // The user chose not to keep the tab's unsaved edits (quitting, "Don't
    // Save"); the tab may stay open until the application ends.
    void edits_discarded(TabId id);
    // Once, when the documents queued at start-up have all been opened.
    void startup_documents_opened();

private:
    void poll_open_queue();
    void schedule_poll();
    void open_path(const QString &path);
    std::optional<QString> load_into_active(const QString &path);
    // The steps of opening a file into a tab; see TabLoading.
    void begin_loading(TabId id, const QString &path, TabId from, LoadFallback fallback);
    void show_welcome(TabDocument &doc);
    void on_file_read(TabId id, std::variant<LoadedDocument, ReadError> result, QString saved);
    void load_step(TabId id, std::shared_ptr<const QString> text, qsizetype done);
    void end_loading(TabDocument &doc);
    void cancel_loading(TabId id);
    void attach_input(TabId id, TabDocument &doc);
    void save_through_panel(const QString &start_dir, const QString &suggested_name);
    // Writes and reports a failure; on success, the file as written.
    std::optional<DiskState> write_or_report(const QString &path, const SaveSnapshot &snapshot);
    // After a save the saved text shares the tab's text; this gives it its
    // own copy, made off the UI thread.
    void own_saved_text(TabId id);
    // What tab `id` last read or wrote at `path`, when `path` is its file.
    std::optional<DiskState> disk_base(TabId id, const QString &path) const;
    using WriteDone = std::function<void(std::optional<DiskState>)>;
    // Writes, asking first when the file changed on disk since `base`; `done`
    // gets nothing when the user cancelled or the write failed. Prompts run
    // in `task`, which must be the pending task.
    void write_checked(QObject *task, const QString &path, const SaveSnapshot &snapshot,
                       const std::optional<DiskState> &base, WriteDone done);
    void process_next_dirty_tab_for_quit(std::shared_ptr<const std::vector<TabId>> ids, size_t start);
    void save_for_quit(QObject *task, TabId id, const QString &path, const SaveSnapshot &snapshot,
                       const std::optional<DiskState> &base, bool set_path, std::function<void()> next);

    Services services_;
    OpenUrlQueue &queue_;
    std::vector<Tab> tabs_;
    TabId active_tab_ = 0;
    TabId next_tab_id_ = 1;
    std::optional<QString> pending_open_path_;
    std::optional<QString> toast_message_;
    bool toast_leaving_ = false;
    bool preview_mode_ = false;
    bool dark_mode_ = true;
    std::unique_ptr<QObject> pending_task_;
    std::shared_ptr<OutputRun> output_run_;
    std::unique_ptr<QObject> toast_timer_;
    struct Work {
        WorkId id;
        QString message;
        std::function<void()> cancel;
        bool shown = false;
        std::unique_ptr<QObject> timer; // its delay; gone with the work
    };
    std::vector<Work> works_;
    WorkId next_work_id_ = 1;
    const Work *shown_work() const;
    std::unique_ptr<QObject> poller_;
    // Set once the quit sequence has its answers, so that the window may close
    // with tabs the user chose not to save.
    bool quit_confirmed_ = false;
    bool startup_queue_drained_ = false;
};

} // namespace lumen
