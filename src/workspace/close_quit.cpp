// Closing tabs and quitting, asking first about unsaved changes.
//
// Each prompt and panel is one operation in the pending-task slot, so any
// newer operation cancels it and its late answer is ignored. Tabs are found
// again by id when an answer arrives; a tab closed meanwhile is skipped.
#include "workspace/workspace.h"
#include "workspace/save_snapshot.h"

namespace lumen {

namespace {

enum Answer { SAVE = 0, DONT_SAVE = 1, CANCEL = 2 };

const QString DETAIL = QStringLiteral("Your changes will be lost if you don't save them.");

QStringList buttons()
{
    return {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")};
}

Prompt close_prompt() { return {QStringLiteral("Save changes?"), DETAIL, buttons()}; }

Prompt quit_prompt(const QString &name)
{
    return {QStringLiteral("Save changes to \"%1\"?").arg(name), DETAIL, buttons()};
}

} // namespace

void Workspace::do_close_tab(TabId id)
{
    const int n = position_of(id);
    if (n < 0) return;
    const bool was_active = active_tab_ == id;
    // A file still going in stops: its callbacks go with the tab.
    end_loading(*tabs_[size_t(n)].doc);
    tabs_.erase(tabs_.begin() + n);
    if (tabs_.empty()) {
        active_tab_ = create_tab();
    } else if (was_active) {
        active_tab_ = tabs_[std::min(size_t(n), tabs_.size() - 1)].id;
    }
    notify();
}

void Workspace::close_tab(TabId id)
{
    TabDocument *doc = find_tab(id);
    if (!doc) return;
    if (!doc->is_dirty()) {
        do_close_tab(id);
        return;
    }
    if (!services_.dialogs) return; // no way to ask: the edits stay
    QObject *task = begin_pending_task();
    const SaveSnapshot snapshot = snapshot_for_save(*doc);
    const std::optional<QString> path = doc->path;
    const std::optional<DiskState> base = path ? disk_base(id, *path) : std::nullopt;

    services_.dialogs->ask(task, close_prompt(), [this, task, id, snapshot, path, base](std::optional<int> answer) {
        if (!is_pending_task(task)) return;
        // The tab goes away, so its saved state needs no update.
        auto close_if_written = [this, task, id](std::optional<DiskState> written) {
            end_pending_task(task);
            if (written) do_close_tab(id);
        };
        if (answer == SAVE && !path) {
            services_.dialogs->choose_save_path(
                task, default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME),
                [this, task, snapshot, close_if_written](std::optional<QString> chosen) {
                    if (!is_pending_task(task)) return;
                    if (!chosen || chosen->isEmpty()) {
                        end_pending_task(task);
                        return;
                    }
                    write_checked(task, *chosen, snapshot, std::nullopt, close_if_written);
                });
            return;
        }
        if (answer == SAVE) {
            // A file changed on disk meanwhile asks once more; Cancel there
            // keeps the tab open and dirty.
            write_checked(task, *path, snapshot, base, close_if_written);
            return;
        }
        end_pending_task(task);
        if (answer == DONT_SAVE) do_close_tab(id);
        // Cancel, any other answer or none: the tab stays open and dirty.
    });
}

void Workspace::quit_with_dirty_check()
{
    // Taken once: tabs that become dirty while the prompts are up are not
    // asked about.
    auto ids = std::make_shared<std::vector<TabId>>();
    for (const Tab &tab : tabs_)
        if (tab.doc->is_dirty()) ids->push_back(tab.id);
    process_next_dirty_tab_for_quit(std::move(ids), 0);
}

void Workspace::process_next_dirty_tab_for_quit(std::shared_ptr<const std::vector<TabId>> ids,
                                                     size_t start)
{
    size_t j = start;
    while (j < ids->size() && !find_tab((*ids)[j])) ++j;
    if (j == ids->size()) {
        cancel_pending_task();
        // Tabs answered "Don't Save" are still dirty; quitting discards them
        // as the user asked, so the window must not ask again on its way out.
        quit_confirmed_ = true;
        if (services_.host) services_.host->quit();
        return;
    }
    if (!services_.dialogs) return;

    const TabId id = (*ids)[j];
    const TabDocument &doc = *find_tab(id);
    QObject *task = begin_pending_task();
    const SaveSnapshot snapshot = snapshot_for_save(doc);
    const std::optional<QString> path = doc.path;
    const std::optional<DiskState> base = path ? disk_base(id, *path) : std::nullopt;
    auto next = [this, ids, j] { process_next_dirty_tab_for_quit(ids, j + 1); };

    services_.dialogs->ask(
        task, quit_prompt(doc.display_name()),
        [this, task, id, snapshot, path, base, next](std::optional<int> answer) {
            if (!is_pending_task(task)) return;
            if (answer == SAVE && !path) {
                services_.dialogs->choose_save_path(
                    task, default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME),
                    [this, task, id, snapshot, next](std::optional<QString> chosen) {
                        if (!is_pending_task(task)) return;
                        if (!chosen || chosen->isEmpty()) {
                            end_pending_task(task);
                            return;
                        }
                        save_for_quit(task, id, *chosen, snapshot, std::nullopt, true, next);
                    });
                return;
            }
            if (answer == SAVE) {
                save_for_quit(task, id, *path, snapshot, base, false, next);
                return;
            }
            end_pending_task(task);
            if (answer == DONT_SAVE) {
                // The edits are given up: nothing of them is kept for recovery.
                // The tab stays dirty, so that if the sequence stops later its
                // edits are still there and still guarded.
                emit edits_discarded(id);
                next();
            }
            // Cancel, any other answer or none: the application keeps running.
        });
}

void Workspace::save_for_quit(QObject *task, TabId id, const QString &path, const SaveSnapshot &snapshot,
                                   const std::optional<DiskState> &base, bool set_path, std::function<void()> next)
{
    write_checked(task, path, snapshot, base, [this, task, id, path, snapshot, set_path, next](std::optional<DiskState> written) {
        end_pending_task(task);
        if (!written) return; // the sequence stops here
        if (TabDocument *doc = find_tab(id)) {
            if (set_path) doc->path = path;
            mark_saved(*doc, snapshot, *written);
            notify();
        }
        next();
    });
}

bool Workspace::confirm_window_close()
{
    if (quit_confirmed_ || !any_dirty()) return true;
    quit_with_dirty_check();
    return false;
}

} // namespace lumen
