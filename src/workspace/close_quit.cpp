// Closing tabs and quitting, asking first about unsaved changes.
//
// Each prompt and panel is one operation in the pending-task slot, so any
// newer operation cancels it and its late answer is ignored. Tabs are found
// again by id when an answer arrives; a tab closed meanwhile is skipped.
#include "workspace/markdown_editor.h"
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

void MarkdownEditor::do_close_tab(TabId id)
{
    const int n = position_of(id);
    if (n < 0) return;
    const bool was_active = active_tab_ == id;
    tabs_.erase(tabs_.begin() + n);
    if (tabs_.empty()) {
        active_tab_ = create_tab();
    } else if (was_active) {
        active_tab_ = tabs_[std::min(size_t(n), tabs_.size() - 1)].id;
    }
    notify();
}

void MarkdownEditor::close_tab(TabId id)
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

    services_.dialogs->ask(task, close_prompt(), [this, task, id, snapshot, path](std::optional<int> answer) {
        if (!is_pending_task(task)) return;
        if (answer == SAVE && !path) {
            services_.dialogs->choose_save_path(
                task, default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME),
                [this, task, id, snapshot](std::optional<QString> chosen) {
                    if (!is_pending_task(task)) return;
                    end_pending_task(task);
                    if (!chosen || chosen->isEmpty()) return;
                    // The tab goes away, so its saved state needs no update.
                    if (write_or_report(*chosen, snapshot)) do_close_tab(id);
                });
            return;
        }
        end_pending_task(task);
        if (answer == DONT_SAVE) do_close_tab(id);
        else if (answer == SAVE && write_or_report(*path, snapshot)) do_close_tab(id);
        // Cancel, any other answer or none: the tab stays open and dirty.
    });
}

void MarkdownEditor::quit_with_dirty_check()
{
    // Taken once: tabs that become dirty while the prompts are up are not
    // asked about.
    auto ids = std::make_shared<std::vector<TabId>>();
    for (const Tab &tab : tabs_)
        if (tab.doc->is_dirty()) ids->push_back(tab.id);
    process_next_dirty_tab_for_quit(std::move(ids), 0);
}

void MarkdownEditor::process_next_dirty_tab_for_quit(std::shared_ptr<const std::vector<TabId>> ids,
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
    auto next = [this, ids, j] { process_next_dirty_tab_for_quit(ids, j + 1); };

    services_.dialogs->ask(
        task, quit_prompt(doc.display_name()),
        [this, task, id, snapshot, path, next](std::optional<int> answer) {
            if (!is_pending_task(task)) return;
            if (answer == SAVE && !path) {
                services_.dialogs->choose_save_path(
                    task, default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME),
                    [this, task, id, snapshot, next](std::optional<QString> chosen) {
                        if (!is_pending_task(task)) return;
                        end_pending_task(task);
                        if (chosen && !chosen->isEmpty() && save_for_quit(id, *chosen, snapshot, true))
                            next();
                    });
                return;
            }
            end_pending_task(task);
            // "Don't Save" leaves the tab dirty: if the sequence stops later,
            // its edits are still there and still guarded.
            if (answer == DONT_SAVE) next();
            else if (answer == SAVE && save_for_quit(id, *path, snapshot, false)) next();
            // Cancel, any other answer or none: the application keeps running.
        });
}

bool MarkdownEditor::save_for_quit(TabId id, const QString &path, const SaveSnapshot &snapshot, bool set_path)
{
    if (!write_or_report(path, snapshot)) return false; // the sequence stops here
    if (TabDocument *doc = find_tab(id)) {
        if (set_path) doc->path = path;
        mark_saved(*doc, snapshot);
        notify();
    }
    return true;
}

bool MarkdownEditor::confirm_window_close()
{
    if (quit_confirmed_ || !any_dirty()) return true;
    quit_with_dirty_check();
    return false;
}

} // namespace lumen
