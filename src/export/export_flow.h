#pragma once
// The flow both exports share: copy the active document, ask where to put the
// file, write it, and report the outcome with a toast.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace lumen {

class MarkdownEditor;

struct ExportJob {
    QByteArray markdown; // the document as it was when the export started
    QString source_dir;  // the document's folder; empty for an untitled one
    QString destination; // as chosen in the panel; no extension is added
};

// Nothing on success; otherwise the reason, shown after "Export failed: ".
using ExportDone = std::function<void(std::optional<QString> error)>;
// Writes the job's file and calls `done` once, at once or later on the UI
// thread. It must not give up half-way: the user has chosen the path.
using ExportWriter = std::function<void(const ExportJob &job, ExportDone done)>;

struct ExportKind {
    QString extension;    // ".html", ".pdf"
    QString success_text; // "HTML exported!", ...
};

// Copies the active document, then opens the save panel as the workspace's
// pending task, which cancels whatever waited there (another export's panel,
// a prompt). Edits made while the panel is open are not exported. Once the
// panel answers, run_export_task writes and reports.
void start_export(MarkdownEditor &workspace, const ExportKind &kind, ExportWriter writer);

// After the panel's answer: writes the file even if the workspace has gone
// meanwhile, then shows the toast (held 2500 ms) if it is still there.
void run_export_task(MarkdownEditor &workspace, const ExportJob &job, const ExportKind &kind,
                     const ExportWriter &writer);

} // namespace lumen
