// Opening documents into tabs.
#include "workspace/document_file.h"
#include "workspace/markdown_editor.h"

#include "core/paths.h"

namespace lumen {

bool MarkdownEditor::load_path(const QString &path)
{
    return !load_into_active(path);
}

// Nothing on success, otherwise why the file could not be read.
std::optional<QString> MarkdownEditor::load_into_active(const QString &path)
{
    auto result = read_document_file(path);
    if (auto *error = std::get_if<ReadError>(&result)) return error->reason;
    auto &loaded = std::get<LoadedDocument>(result);

    TabDocument &doc = active_document();
    doc.content = loaded.decoded.text;
    doc.touch();
    doc.path = path;
    doc.format = loaded.decoded.format;
    doc.saved_bytes = std::move(loaded.bytes);
    doc.disk = std::move(loaded.disk);
    doc.input->set_text(doc.content);
    doc.saved_content = doc.content;
    notify();
    return std::nullopt;
}

void MarkdownEditor::open_path(const QString &path)
{
    for (const Tab &tab : tabs_) {
        if (tab.doc->path && paths_equal(*tab.doc->path, path)) {
            active_tab_ = tab.id;
            notify();
            return;
        }
    }
    active_tab_ = create_tab();
    // On failure the new empty tab stays; the user learns why it is empty.
    if (const auto reason = load_into_active(path)) report_failed_open(path, *reason);
}

void MarkdownEditor::report_failed_open(const QString &path, const QString &reason)
{
    const QString name = file_name_of(path);
    show_toast(QStringLiteral("Could not open %1: %2").arg(name.isEmpty() ? path : name, reason),
               TOAST_LONG_HOLD_MS);
}

void MarkdownEditor::report_refused_open(const QString &url)
{
    // The whole URL: its host is what the user needs to see.
    show_toast(QStringLiteral("Could not open %1: The file is on another computer").arg(url), TOAST_LONG_HOLD_MS);
}

void MarkdownEditor::open_file()
{
    if (pending_open_path_) {
        const QString path = *pending_open_path_;
        pending_open_path_.reset();
        open_path(path);
        return;
    }
    if (!services_.dialogs) return;
    QObject *task = begin_pending_task();
    services_.dialogs->choose_open_path(task, [this, task](std::optional<QString> path) {
        if (!is_pending_task(task)) return;
        end_pending_task(task);
        if (path && !path->isEmpty()) open_path(*path);
    });
}

} // namespace lumen
