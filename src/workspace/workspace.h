#pragma once
// The workspace behind the main window: the tabs and their documents, the
// window-wide modes, what the user is told, and the operations on documents.
// A thin front: each concern is a component of its own (tabs.h, document_opener.h,
// document_saver.h, close_quit.h, feedback.h, output_runs.h, task_slot.h,
// modal_editing.h), and this class wires them together and tells the view
// when anything it shows changed. All of it lives on the UI thread; the view
// re-renders on changed().
#include "core/keystroke.h"
#include "core/open_url.h"
#include "workspace/close_quit.h"
#include "workspace/document_opener.h"
#include "workspace/document_saver.h"
#include "workspace/feedback.h"
#include "workspace/formatting.h"
#include "workspace/modal_editing.h"
#include "workspace/output_runs.h"
#include "workspace/services.h"
#include "workspace/tab_document.h"
#include "workspace/tabs.h"
#include "workspace/task_slot.h"

#include <QObject>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace lumen {

class Workspace : public QObject {
    Q_OBJECT
public:
    static constexpr int TOAST_HOLD_MS = Feedback::TOAST_HOLD_MS;
    static constexpr int TOAST_LONG_HOLD_MS = Feedback::TOAST_LONG_HOLD_MS;

    // The first tab, with the most recently queued document going into it
    // (or the welcome text); later arrivals in `queue` open as they come.
    explicit Workspace(Services services, OpenUrlQueue &queue = OPEN_URL_QUEUE(), QObject *parent = nullptr);
    ~Workspace() override;

    const Services &services() const { return services_; }
    // Asks the view to re-render.
    void notify() { emit changed(); }

    // --- tabs ----------------------------------------------------------------
    const std::vector<Tab> &tabs() const { return tabs_.all(); }
    TabId active_tab() const { return tabs_.active(); }
    TabDocument *find_tab(TabId id) const { return tabs_.find(id); }
    TabDocument &active_document() const { return tabs_.active_document(); }
    int position_of(TabId id) const { return tabs_.position_of(id); }
    TabId create_tab() { return tabs_.create(); }
    void new_file();
    void switch_to_tab(int n) { if (tabs_.switch_to(n)) notify(); }
    void next_tab() { if (tabs_.next()) notify(); }
    void prev_tab() { if (tabs_.prev()) notify(); }
    void activate_tab(TabId id) { if (tabs_.activate(id)) notify(); }
    // The Ctrl-key tab shortcuts; true when the keystroke was taken.
    bool intercept_tab_shortcuts(const Keystroke &key);
    static bool is_tab_shortcut(const Keystroke &key);
    // Those shortcuts: Ctrl with a key from `first` to `last`.
    struct TabShortcut {
        QChar first, last;
        const char *what; // for the list of keys (context "TabShortcuts")
    };
    static std::span<const TabShortcut> tab_shortcuts();

    // --- opening and saving --------------------------------------------------
    void open_path(const QString &path) { opener_.open_path(path); }
    void fill_in(TabId id) { opener_.fill_in(id); }
    // The open panel.
    void open_file() { opener_.open_with_panel(); }
    void request_open(const OpenRequest &request) { opener_.request_open(request); }
    bool load_path(const QString &path) { return opener_.load_path(path); }
    void save_file() { saver_.save(); }
    void save_file_as() { saver_.save_as(); }
    static QString default_save_dir() { return DocumentSaver::default_save_dir(); }

    // --- closing and quitting ------------------------------------------------
    void close_tab(TabId id) { close_quit_.close_tab(id); }
    // Closes the tab now, unsaved changes or not.
    void do_close_tab(TabId id);
    void quit_with_dirty_check() { close_quit_.quit_with_dirty_check(); }
    bool confirm_window_close() { return close_quit_.confirm_window_close(); }

    // --- what the user is told -----------------------------------------------
    const std::optional<QString> &toast_message() const { return feedback_.toast_message(); }
    bool toast_leaving() const { return feedback_.toast_leaving(); }
    ToastKind toast_kind() const { return feedback_.toast_kind(); }
    void show_toast(const QString &message, int hold_ms, ToastKind kind = ToastKind::Done)
    {
        feedback_.show_toast(message, hold_ms, kind);
    }
    // The toast's Cancel button: whichever work it shows.
    bool cancel_shown_progress() { return feedback_.cancel_shown_progress(); }
    // Esc cancels the shown work only when it is the active tab's (its load,
    // its export) and Esc means nothing else there: in the modal Insert mode
    // it leaves Insert, and work for another tab is not what the user faces.
    bool escape_cancels_progress() const;
    std::optional<QString> progress_message() const { return feedback_.progress_message(); }

    // --- modes ---------------------------------------------------------------
    bool preview_mode() const { return preview_mode_; }
    bool dark_mode() const { return dark_mode_; }
    void toggle_preview_mode();
    void toggle_dark_mode();
    void toggle_vim_mode() { modal_.toggle(); }
    void handle_vim_keystroke(const QString &key, bool shift, bool control)
    {
        modal_.handle_keystroke(key, shift, control);
    }
    bool claims_vim_key(const Keystroke &key) const { return modal_.claims_key(key); }
    bool intercept_vim_keys(const Keystroke &key) { return modal_.intercept(key); }

    // --- formatting ----------------------------------------------------------
    // A Format menu command on the active tab; false when it does not apply.
    bool format(writing::Format format, const QString &clipboard = {}) { return formatting_.apply(format, clipboard); }

    // --- the pending operation and output runs -------------------------------
    QObject *begin_pending_task() { return task_.begin(); }
    bool is_pending_task(const QObject *context) const { return task_.is_current(context); }
    void end_pending_task(const QObject *context) { task_.end(context); }
    void cancel_pending_task() { task_.cancel(); }
    std::shared_ptr<OutputRun> begin_output_run(const QString &progress_message)
    {
        return output_runs_.begin(progress_message, tabs_.active());
    }
    void finish_output_run(const OutputRun &run) { output_runs_.finish(run); }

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
    Services services_;
    bool preview_mode_ = false;
    bool dark_mode_ = true;
    // In the order they are built: each component is given the ones before it.
    Feedback feedback_;
    Tabs tabs_;
    TaskSlot task_;
    OutputRuns output_runs_;
    DocumentSaver saver_;
    DocumentOpener opener_;
    CloseQuit close_quit_;
    ModalEditing modal_;
    Formatting formatting_;
};

} // namespace lumen
