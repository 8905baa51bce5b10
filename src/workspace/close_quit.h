#pragma once
// Closing tabs and quitting, asking first about unsaved changes.
//
// Each prompt and panel is one operation in the task slot, so any newer
// operation cancels it and its late answer is ignored. Tabs are found again
// by id when an answer arrives; a tab closed meanwhile is skipped.
#include "workspace/document_saver.h"
#include "workspace/services.h"
#include "workspace/tabs.h"
#include "workspace/task_slot.h"

#include <functional>
#include <memory>
#include <vector>

namespace lumen {

class CloseQuit {
public:
    struct Hooks {
        std::function<void()> notify;
        // Closes a tab at once, stopping whatever works for it.
        std::function<void(TabId)> close_now;
        // The user chose not to keep the tab's unsaved edits.
        std::function<void(TabId)> edits_discarded;
        // Whether an export or copy is under way, and a way to run something
        // once none is.
        std::function<bool()> outputs_busy;
        std::function<void(std::function<void()>)> after_outputs;
    };
    CloseQuit(const Services &services, Tabs &tabs, TaskSlot &task, DocumentSaver &saver, Hooks hooks);

    // Closes the tab, asking first when it has unsaved changes.
    void close_tab(TabId id);
    // Lets an export under way finish (the user chose its file; cancelling
    // it from its toast lets the quit go on), then asks about each dirty tab
    // in order, then quits the application. A failed save, Cancel or a
    // dismissed prompt stops the sequence; nothing is lost.
    void quit_with_dirty_check();
    // The main window's close hook: true when the window may close.
    bool confirm_window_close();

private:
    // One quit sequence: the tabs it asks about, taken when it starts, and
    // those answered "Don't Save" so far.
    struct QuitRun {
        std::vector<TabId> ids;
        std::vector<TabId> discarded;
    };
    void ask_next_for_quit(std::shared_ptr<QuitRun> run, size_t start);
    // The save panel for a tab without a file, as one step of `task`; `save`
    // runs with the chosen path only while `task` is still current.
    void choose_untitled_path(QObject *task, std::function<void(const QString &)> save);
    void save_for_quit(QObject *task, TabId id, const QString &path, const SaveSnapshot &snapshot,
                       const std::optional<DiskState> &base, bool set_path, std::function<void()> next);

    const Services &services_;
    Tabs &tabs_;
    TaskSlot &task_;
    DocumentSaver &saver_;
    Hooks hooks_;
    // Set once the quit sequence has its answers, so that the window may close
    // with tabs the user chose not to save.
    bool quit_confirmed_ = false;
    // A quit waits for an export; a second request joins it.
    bool waiting_for_outputs_ = false;
};

} // namespace lumen
