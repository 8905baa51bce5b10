#include "workspace/close_quit.h"

#include "workspace/save_snapshot.h"

#include <QCoreApplication>

namespace lumen {

namespace {

enum Answer { SAVE = 0, DONT_SAVE = 1, CANCEL = 2 };

QString detail() { return QCoreApplication::translate("lumen::CloseQuit", "Your changes will be lost if you don't save them."); }

QStringList buttons()
{
    return {QCoreApplication::translate("lumen::CloseQuit", "Save"), QCoreApplication::translate("lumen::CloseQuit", "Don't Save"), QCoreApplication::translate("lumen::CloseQuit", "Cancel")};
}

Prompt close_prompt() { return {QCoreApplication::translate("lumen::CloseQuit", "Save changes?"), detail(), buttons()}; }

Prompt quit_prompt(const QString &name)
{
    return {QCoreApplication::translate("lumen::CloseQuit", "Save changes to \"%1\"?").arg(name), detail(), buttons()};
}

} // namespace

CloseQuit::CloseQuit(const Services &services, Tabs &tabs, TaskSlot &task, DocumentSaver &saver, Hooks hooks)
    : services_(services), tabs_(tabs), task_(task), saver_(saver), hooks_(std::move(hooks))
{
}

void CloseQuit::close_tab(TabId id)
{
    TabDocument *doc = tabs_.find(id);
    if (!doc) return;
    if (!doc->is_dirty()) {
        hooks_.close_now(id);
        return;
    }
    if (!services_.dialogs) return; // no way to ask: the edits stay
    QObject *task = task_.begin();
    const SaveSnapshot snapshot = snapshot_for_save(*doc);
    const std::optional<QString> path = doc->path;
    const std::optional<DiskState> base = path ? saver_.disk_base(id, *path) : std::nullopt;

    services_.dialogs->ask(task, close_prompt(), [this, task, id, snapshot, path, base](std::optional<int> answer) {
        if (!task_.is_current(task)) return;
        // The tab goes away, so its saved state needs no update.
        auto close_if_written = [this, task, id](std::optional<DiskState> written) {
            task_.end(task);
            if (written) hooks_.close_now(id);
        };
        if (answer == SAVE && !path) {
            choose_untitled_path(task, [this, task, snapshot, close_if_written](const QString &chosen) {
                saver_.write_checked(task, chosen, snapshot, std::nullopt, close_if_written);
            });
            return;
        }
        if (answer == SAVE) {
            // A file changed on disk meanwhile asks once more; Cancel there
            // keeps the tab open and dirty.
            saver_.write_checked(task, *path, snapshot, base, close_if_written);
            return;
        }
        task_.end(task);
        if (answer == DONT_SAVE) hooks_.close_now(id);
        // Cancel, any other answer or none: the tab stays open and dirty.
    });
}

void CloseQuit::quit_with_dirty_check()
{
    if (waiting_for_outputs_) return;
    if (hooks_.outputs_busy && hooks_.outputs_busy()) {
        // Before any prompt: whatever is typed while the export finishes is
        // asked about like the rest.
        waiting_for_outputs_ = true;
        hooks_.after_outputs([this] {
            waiting_for_outputs_ = false;
            quit_with_dirty_check();
        });
        return;
    }
    // Taken once: tabs that become dirty while the prompts are up are not
    // asked about.
    auto run = std::make_shared<QuitRun>();
    for (const Tab &tab : tabs_.all())
        if (tab.doc->is_dirty()) run->ids.push_back(tab.id);
    ask_next_for_quit(std::move(run), 0);
}

void CloseQuit::choose_untitled_path(QObject *task, std::function<void(const QString &)> save)
{
    services_.dialogs->choose_save_path(
        task, DocumentSaver::default_save_dir(), QString::fromLatin1(DocumentSaver::UNTITLED_FILE_NAME),
        [this, task, save = std::move(save)](std::optional<QString> chosen) {
            if (!task_.is_current(task)) return;
            // A dismissed panel ends the operation as Cancel would: nothing is written.
            if (!chosen || chosen->isEmpty()) {
                task_.end(task);
                return;
            }
            save(*chosen);
        });
}

void CloseQuit::ask_next_for_quit(std::shared_ptr<QuitRun> run, size_t start)
{
    const std::vector<TabId> &ids = run->ids;
    size_t j = start;
    while (j < ids.size() && !tabs_.find(ids[j])) ++j;
    if (j == ids.size()) {
        task_.cancel();
        // The edits answered "Don't Save" are given up only now that the
        // quit goes ahead: a Cancel further on keeps them, and their
        // recovery records with them.
        for (TabId id : run->discarded)
            if (tabs_.find(id)) hooks_.edits_discarded(id);
        // Those tabs are still dirty; quitting discards them as the user
        // asked, so the window must not ask again on its way out.
        quit_confirmed_ = true;
        if (services_.host) services_.host->quit();
        return;
    }
    if (!services_.dialogs) return;

    const TabId id = ids[j];
    const TabDocument &doc = *tabs_.find(id);
    QObject *task = task_.begin();
    const SaveSnapshot snapshot = snapshot_for_save(doc);
    const std::optional<QString> path = doc.path;
    const std::optional<DiskState> base = path ? saver_.disk_base(id, *path) : std::nullopt;
    auto next = [this, run, j] { ask_next_for_quit(run, j + 1); };

    services_.dialogs->ask(
        task, quit_prompt(doc.display_name()),
        [this, task, id, snapshot, path, base, next, run](std::optional<int> answer) {
            if (!task_.is_current(task)) return;
            if (answer == SAVE && !path) {
                choose_untitled_path(task, [this, task, id, snapshot, next](const QString &chosen) {
                    save_for_quit(task, id, chosen, snapshot, std::nullopt, true, next);
                });
                return;
            }
            if (answer == SAVE) {
                save_for_quit(task, id, *path, snapshot, base, false, next);
                return;
            }
            task_.end(task);
            if (answer == DONT_SAVE) {
                // The tab stays dirty, so that if the sequence stops later its
                // edits are still there and still guarded.
                run->discarded.push_back(id);
                next();
            }
            // Cancel, any other answer or none: the application keeps running.
        });
}

void CloseQuit::save_for_quit(QObject *task, TabId id, const QString &path, const SaveSnapshot &snapshot,
                                   const std::optional<DiskState> &base, bool set_path, std::function<void()> next)
{
    saver_.write_checked(task, path, snapshot, base, [this, task, id, path, snapshot, set_path, next](std::optional<DiskState> written) {
        task_.end(task);
        if (!written) return; // the sequence stops here
        if (TabDocument *doc = tabs_.find(id)) {
            if (set_path) doc->path = path;
            mark_saved(*doc, snapshot, *written);
            hooks_.notify();
        }
        next();
    });
}

bool CloseQuit::confirm_window_close()
{
    if (quit_confirmed_) return true;
    const bool exporting = hooks_.outputs_busy && hooks_.outputs_busy();
    if (!exporting && !tabs_.any_dirty()) return true;
    quit_with_dirty_check();
    return false;
}

} // namespace lumen
