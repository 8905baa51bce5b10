#pragma once
// Saving tabs: at once to a tab's own file, or through the save panel; and
// the checked write every save goes through, which asks before replacing a
// file that another program changed since this tab read or wrote it.
#include "workspace/disk_state.h"
#include "workspace/feedback.h"
#include "workspace/services.h"
#include "workspace/tabs.h"
#include "workspace/task_slot.h"

#include <QObject>
#include <functional>
#include <optional>

namespace lumen {

struct SaveSnapshot;

class DocumentSaver {
public:
    static constexpr const char *UNTITLED_FILE_NAME = "untitled.md";

    DocumentSaver(const Services &services, Tabs &tabs, TaskSlot &task, Feedback &feedback,
                  std::function<void()> notify);

    // Writes the active tab to its file, or asks for a path first.
    void save();
    // Always asks for a path, starting at the tab's own file when it has one.
    void save_as();

    // Where the save panels start: $HOME/Documents, or the relative
    // "Documents" when HOME is unset or not valid Unicode.
    static QString default_save_dir();

    // What tab `id` last read or wrote at `path`, when `path` is its file.
    std::optional<DiskState> disk_base(TabId id, const QString &path) const;
    using WriteDone = std::function<void(std::optional<DiskState>)>;
    // Writes, asking first when the file changed on disk since `base`; `done`
    // gets nothing when the user cancelled or the write failed (which the
    // user has been told). Prompts run in `task`, which must be the pending
    // task.
    void write_checked(QObject *task, const QString &path, const SaveSnapshot &snapshot,
                       const std::optional<DiskState> &base, WriteDone done);

private:
    void save_through_panel(const QString &start_dir, const QString &suggested_name);
    // Writes and reports a failure; on success, the file as written.
    std::optional<DiskState> write_or_report(const QString &path, const SaveSnapshot &snapshot);

    const Services &services_;
    Tabs &tabs_;
    TaskSlot &task_;
    Feedback &feedback_;
    std::function<void()> notify_;
};

} // namespace lumen
