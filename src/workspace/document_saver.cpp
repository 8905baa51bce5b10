/*
 * Saves the active tab's text, either straight to the tab's own file or to a path chosen in the
 * save panel. Both routes hold the text in a snapshot and run under a task from the shared slot,
 * then go through write_checked(), which compares the disk with the state disk_base() supplies and
 * may ask before writing. The outcome arrives in a callback, possibly long after the call
 * returned, so callbacks keep a tab id and look the tab up again.
 */
#include "workspace/document_saver.h"

#include "workspace/document_writer.h"
#include "workspace/save_snapshot.h"

#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStringDecoder>

namespace lumen {

namespace {
QString saved_text() { return QCoreApplication::translate("lumen::DocumentSaver", "Saved!"); }

// The answer is an index into the prompt's button list, so this must match the position of
// "Overwrite" there; Cancel is 1.
enum ChangedAnswer { OVERWRITE = 0 };

Prompt changed_on_disk_prompt(const QString &path)
{
    return {QCoreApplication::translate("lumen::DocumentSaver", "“%1” changed on disk since it was opened here.").arg(display_name(path)),
            QCoreApplication::translate("lumen::DocumentSaver", "Overwrite replaces what is on disk now with this tab's text."),
            {QCoreApplication::translate("lumen::DocumentSaver", "Overwrite"), QCoreApplication::translate("lumen::DocumentSaver", "Cancel")},
            // A stray Enter must not replace another program's newer text.
            /*default_button=*/1};
}
} // namespace

DocumentSaver::DocumentSaver(const Services &services, Tabs &tabs, TaskSlot &task, Feedback &feedback,
                             std::function<void()> notify)
    : services_(services), tabs_(tabs), task_(task), feedback_(feedback), notify_(std::move(notify))
{
}

QString DocumentSaver::default_save_dir()
{
    const QString documents = QStringLiteral("Documents");
    if (!qEnvironmentVariableIsSet("HOME")) return documents;
    const QByteArray raw = qgetenv("HOME");
    // Stateless makes a sequence cut off at the end of HOME count as an error instead of being
    // held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString home = decoder.decode(raw);
    if (decoder.hasError() || home.isEmpty()) return documents;
    // Avoids a doubled slash: "/home/a" and "/home/a/" both give "/home/a/Documents", and "/"
    // gives "/Documents".
    return home.endsWith(u'/') ? home + documents : home + u'/' + documents;
}

// An empty result makes write_checked() write without comparing, as when a tab is saved under the
// name of a different file.
std::optional<DiskState> DocumentSaver::disk_base(TabId id, const QString &path) const
{
    const TabDocument *doc = tabs_.find(id);
    if (!doc || !doc->disk) return std::nullopt;
    if (doc->path && paths_equal(*doc->path, path)) return doc->disk;
    // Another spelling of the same file (a link, "..") is the same file.
    struct stat info{};
    // stat() follows links, so device and inode identify the file reached, whatever the path looks
    // like.
    if (::stat(path_to_bytes(path).constData(), &info) == 0 && info.st_dev == doc->disk->device
        && info.st_ino == doc->disk->inode)
        return doc->disk;
    return std::nullopt;
}

std::optional<DiskState> DocumentSaver::write_or_report(const QString &path, const SaveSnapshot &snapshot)
{
    DiskState written;
    const auto reason = write_file_atomically(path, snapshot.bytes, &written);
    if (!reason) return written;
    // Never silent: the tab stays dirty and the user learns why.
    feedback_.show_toast(QCoreApplication::translate("lumen::DocumentSaver", "Save failed: %1").arg(*reason), Feedback::TOAST_LONG_HOLD_MS,
                         ToastKind::Failure);
    return std::nullopt;
}

// `done` may run before this returns, or later from the prompt's answer. It does not run at all
// once `task` has been superseded.
void DocumentSaver::write_checked(QObject *task, const QString &path, const SaveSnapshot &snapshot,
                                   const std::optional<DiskState> &base, WriteDone done)
{
    // Without dialogs nobody can be asked, so the write goes ahead even over a changed file.
    if (!base || compare_with_disk(path, *base) != DiskChange::Changed || !services_.dialogs) {
        done(write_or_report(path, snapshot));
        return;
    }
    // Another program wrote the file since this tab read or wrote it: the
    // user decides whether this tab's text replaces that.
    services_.dialogs->ask(task, changed_on_disk_prompt(path),
                           [this, task, path, snapshot, done](std::optional<int> answer) {
                               if (!task_.is_current(task)) return;
                               // A prompt closed without an answer gives an empty optional, which
                               // never equals 0 and so counts as Cancel.
                               if (answer == OVERWRITE) done(write_or_report(path, snapshot));
                               else done(std::nullopt);
                           });
}

void DocumentSaver::save()
{
    TabDocument &doc = tabs_.active_document();
    // Its file is what it holds: nothing to save until it is all in.
    if (doc.is_loading()) return;
    // Returns before a task is begun here, since the panel route begins its own.
    if (!doc.path) {
        save_through_panel(default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME));
        return;
    }
    // A save is a new operation: a prompt or panel still waiting is dropped,
    // and its late answer ignored.
    QObject *task = task_.begin();
    const TabId id = tabs_.active();
    const QString path = *doc.path;
    // Taken before any prompt: mark_saved() later gets the same snapshot that was written, not
    // whatever the tab holds by then.
    const SaveSnapshot snapshot = snapshot_for_save(doc);
    write_checked(task, path, snapshot, disk_base(id, path), [this, task, id, snapshot](std::optional<DiskState> written) {
        // Ended on every outcome, so a cancelled or failed save does not keep the slot occupied.
        task_.end(task);
        if (!written) return;
        if (TabDocument *doc = tabs_.find(id)) {
            mark_saved(*doc, snapshot, *written);
        }
        feedback_.show_toast(saved_text(), Feedback::TOAST_HOLD_MS);
        notify_();
    });
}

void DocumentSaver::save_as()
{
    const TabDocument &doc = tabs_.active_document();
    if (doc.is_loading()) return;
    const QString current = doc.path.value_or(QString());
    const QString dir = parent_dir_of(current);
    const QString name = file_name_of(current);
    // Folder and name fall back separately, each only when the current path does not supply it.
    save_through_panel(dir.isEmpty() ? default_save_dir() : dir,
                       name.isEmpty() ? QString::fromLatin1(UNTITLED_FILE_NAME) : name);
}

void DocumentSaver::save_through_panel(const QString &start_dir, const QString &suggested_name)
{
    if (!services_.dialogs) return;
    const TabId id = tabs_.active();
    const SaveSnapshot snapshot = snapshot_for_save(tabs_.active_document());
    // This one task covers the panel and any overwrite prompt after it, so it stays open until the
    // write has finished or the user backs out.
    QObject *task = task_.begin();
    services_.dialogs->choose_save_path(
        task, start_dir, suggested_name, [this, task, id, snapshot](std::optional<QString> path) {
            if (!task_.is_current(task)) return;
            if (!path || path->isEmpty()) {
                task_.end(task);
                return;
            }
            const QString chosen = *path;
            // The base is looked up for the chosen path: picking the tab's own file again still
            // gets the changed-on-disk check.
            write_checked(task, chosen, snapshot, disk_base(id, chosen),
                          [this, task, id, snapshot, chosen](std::optional<DiskState> written) {
                              task_.end(task);
                              if (!written) return;
                              // The tab may have closed meanwhile; the file is written anyway.
                              if (TabDocument *doc = tabs_.find(id)) {
                                  // The tab takes the new path only after a successful write; a
                                  // cancel or failure leaves it with its old one.
                                  doc->path = chosen;
                                  mark_saved(*doc, snapshot, *written);
                              }
                              feedback_.show_toast(saved_text(), Feedback::TOAST_HOLD_MS);
                          });
        });
}

} // namespace lumen
