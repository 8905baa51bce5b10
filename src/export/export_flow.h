#pragma once
// The flow both exports share: copy the active document, ask where to put the
// file, write it, and report the outcome with a toast.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lumen {

class Workspace;
struct OutputRun;

struct ExportJob {
    QByteArray markdown; // the document as it was when the export started
    QString source_dir;  // the document's folder; empty for an untitled one
    QString destination; // as chosen in the panel; no extension is added
};

// Nothing on success; otherwise the reason, shown after "Export failed: ".
using ExportDone = std::function<void(std::optional<QString> error)>;
// Writes the job's file from `document`, the job's Markdown as the standalone
// HTML document, and calls `done` once, at once or later on the UI thread.
// It must not give up half-way: the user has chosen the path. A writer that
// waits (a render) writes nothing, and reports nothing, once `run` has been
// superseded by a newer export or copy, or cancelled.
using ExportWriter = std::function<void(const ExportJob &job, const QByteArray &document,
                                        std::shared_ptr<OutputRun> run, ExportDone done)>;

struct ExportKind {
    QString extension;     // ".html", ".pdf"
    QString success_text;  // "HTML exported!", ...
    QString progress_text; // "Exporting HTML…", ...
    QString dialog_title = {}; // the save panel's; empty: the platform's own
};

// While the active tab's file is still going in, its text is not all there
// (or not there at all): an export or copy would write a cut-off or empty
// document and call it done. Says so with a toast beginning with `refused`
// ("Not exported") and returns true; false when the text is all in.
bool refuse_while_opening(Workspace &workspace, const QString &refused);

// Nothing happens for a tab whose file is still going in (see above).
// Copies the active document, then opens the save panel as the workspace's
// pending task, which cancels whatever waited there (another export's panel,
// a prompt). Edits made while the panel is open are not exported. Once the
// panel answers, run_export_task writes and reports.
void start_export(Workspace &workspace, const ExportKind &kind, ExportWriter writer);

// After the panel's answer: builds the HTML document off the UI thread, then
// writes the file, then shows the toast (held 2500 ms) if the workspace is
// still there; the file is written even if the workspace has gone. A newer
// export or copy started before the file is written supersedes this one:
// nothing is written and no toast is shown. So it is when the user cancels it
// from its progress toast.
void run_export_task(Workspace &workspace, const ExportJob &job, const ExportKind &kind,
                     const ExportWriter &writer);

} // namespace lumen
