// Saving documents: at once to a tab's own file, or through the save panel.
#include "workspace/document_writer.h"
#include "workspace/markdown_editor.h"
#include "workspace/save_snapshot.h"

#include "core/paths.h"

#include <QStringDecoder>

namespace lumen {

namespace {
const QString SAVED = QStringLiteral("Saved!");
} // namespace

QString MarkdownEditor::default_save_dir()
{
    const QString documents = QStringLiteral("Documents");
    if (!qEnvironmentVariableIsSet("HOME")) return documents;
    const QByteArray raw = qgetenv("HOME");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString home = decoder.decode(raw);
    if (decoder.hasError() || home.isEmpty()) return documents;
    return home.endsWith(u'/') ? home + documents : home + u'/' + documents;
}

bool MarkdownEditor::write_or_report(const QString &path, const SaveSnapshot &snapshot)
{
    const auto reason = write_file_atomically(path, snapshot.bytes);
    if (!reason) return true;
    // Never silent: the tab stays dirty and the user learns why.
    show_toast(QStringLiteral("Save failed: %1").arg(*reason), TOAST_LONG_HOLD_MS);
    return false;
}

void MarkdownEditor::save_file()
{
    TabDocument &doc = active_document();
    if (!doc.path) {
        save_through_panel(default_save_dir(), QString::fromLatin1(UNTITLED_FILE_NAME));
        return;
    }
    // A save is a new operation: a prompt or panel still waiting is dropped,
    // and its late answer ignored.
    cancel_pending_task();
    const SaveSnapshot snapshot = snapshot_for_save(doc);
    if (!write_or_report(*doc.path, snapshot)) return;
    mark_saved(doc, snapshot);
    show_toast(SAVED, TOAST_HOLD_MS);
}

void MarkdownEditor::save_file_as()
{
    const TabDocument &doc = active_document();
    const QString current = doc.path.value_or(QString());
    const QString dir = parent_dir_of(current);
    const QString name = file_name_of(current);
    save_through_panel(dir.isEmpty() ? default_save_dir() : dir,
                       name.isEmpty() ? QString::fromLatin1(UNTITLED_FILE_NAME) : name);
}

void MarkdownEditor::save_through_panel(const QString &start_dir, const QString &suggested_name)
{
    if (!services_.dialogs) return;
    const TabId id = active_tab_;
    const SaveSnapshot snapshot = snapshot_for_save(active_document());
    QObject *task = begin_pending_task();
    services_.dialogs->choose_save_path(
        task, start_dir, suggested_name, [this, task, id, snapshot](std::optional<QString> path) {
            if (!is_pending_task(task)) return;
            end_pending_task(task);
            if (!path || path->isEmpty()) return;
            if (!write_or_report(*path, snapshot)) return;
            // The tab may have closed meanwhile; the file is written anyway.
            if (TabDocument *doc = find_tab(id)) {
                doc->path = *path;
                mark_saved(*doc, snapshot);
            }
            show_toast(SAVED, TOAST_HOLD_MS);
        });
}

} // namespace lumen
