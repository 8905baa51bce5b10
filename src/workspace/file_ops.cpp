// Opening documents into tabs.
#include "workspace/document_file.h"
#include "workspace/markdown_editor.h"

#include "core/paths.h"

namespace lumen {

bool MarkdownEditor::load_path(const QString &path)
{
    auto result = read_document_file(path);
    if (std::holds_alternative<ReadError>(result)) return false;
    auto &loaded = std::get<LoadedDocument>(result);

    TabDocument &doc = active_document();
    doc.content = loaded.decoded.text;
    doc.path = path;
    doc.format = loaded.decoded.format;
    doc.saved_bytes = std::move(loaded.bytes);
    doc.input->set_text(doc.content);
    doc.saved_content = doc.content;
    notify();
    return true;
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
    if (!load_path(path)) notify(); // the new empty tab stays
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

// Saving arrives with the atomic-save work; until then these leave the
// document untouched (and dirty), never half-written.
void MarkdownEditor::save_file() {}
void MarkdownEditor::save_file_as() {}

} // namespace lumen
