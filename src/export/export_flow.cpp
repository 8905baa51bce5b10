/*
 * Carries an export from the active document to a written file and a toast. start_export copies
 * the text and opens the save panel; its answer leads to run_export_task, which builds the HTML in
 * the background and then calls the format's writer. The writer reports through a callback that
 * ends the run and shows the outcome. Weak pointers to the workspace cover the waits in between.
 */
#include "export/export_flow.h"

#include "core/markdown/html_document.h"
#include "core/paths.h"
#include "export/export_target.h"
#include "workspace/workspace.h"

#include <QPointer>

namespace lumen {

bool refuse_while_opening(Workspace &workspace, const QString &refused)
{
    const TabDocument &doc = workspace.active_document();
    if (!doc.is_loading()) return false;
    // With "Not exported" and a display name of notes.md this reads: Not exported: “notes.md” is
    // still opening.
    workspace.show_toast(QStringLiteral("%1: \u201C%2\u201D is still opening").arg(refused, doc.display_name()),
                         Workspace::TOAST_LONG_HOLD_MS, ToastKind::Failure);
    return true;
}

void start_export(Workspace &workspace, const ExportKind &kind, ExportWriter writer)
{
    if (!workspace.services().dialogs) return;
    if (refuse_while_opening(workspace, QStringLiteral("Not exported"))) return;
    const TabDocument &doc = workspace.active_document();
    // Copied before the panel opens, so later edits stay out; the destination remains empty until
    // the panel answers.
    ExportJob job{doc.content.toUtf8(), parent_dir_of(doc.path.value_or(QString())), {}};
    const ExportTarget target = suggest_export_target(doc.path, kind.extension);

    QObject *task = workspace.begin_pending_task();
    QPointer<Workspace> weak(&workspace);
    workspace.services().dialogs->choose_titled_save_path(
        task, kind.dialog_title, target.start_dir, target.suggested_name,
        [weak, task, job, kind, writer = std::move(writer)](std::optional<QString> path) mutable {
            // An answer for a task that is no longer the pending one is ignored, so a replaced
            // panel cannot start an export.
            if (!weak || !weak->is_pending_task(task)) return;
            // Ended before the path is looked at, so a dismissed panel does not leave its task
            // pending.
            weak->end_pending_task(task);
            if (!path || path->isEmpty()) return;
            job.destination = *path;
            run_export_task(*weak, job, kind, writer);
        });
}

void run_export_task(Workspace &workspace, const ExportJob &job, const ExportKind &kind,
                     const ExportWriter &writer)
{
    std::shared_ptr<OutputRun> run = workspace.begin_output_run(kind.progress_text);
    QPointer<Workspace> weak(&workspace);
    // An empty error means success and selects the kind's own text; otherwise the reason follows
    // "Export failed: ".
    ExportDone done = [weak, run, success = kind.success_text](std::optional<QString> error) {
        if (!weak) return; // the file is written all the same
        weak->finish_output_run(*run);
        weak->show_toast(error ? QStringLiteral("Export failed: ") + *error : success,
                         Workspace::TOAST_LONG_HOLD_MS, error ? ToastKind::Failure : ToastKind::Done);
    };
    // Parsing may take seconds on a hostile document; the window stays live.
    run_in_background(workspace.services().background,
                      [job, writer, run, done = std::move(done)]() -> Background::Continuation {
                          QByteArray document = markdown_to_html_doc(job.markdown);
                          return [job, writer, run, done, document = std::move(document)] {
                              // A run stopped during parsing never reaches the writer. The run is
                              // passed on as well, so a writer that waits can test it again later.
                              if (!run->stopped) writer(job, document, run, done);
                          };
                      });
}

} // namespace lumen
