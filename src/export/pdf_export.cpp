/*
 * Has a PdfRenderer turn the HTML document into PDF bytes and saves them at the job's destination.
 * The export action and the direct call both end in write_pdf_document(), the first with an
 * OutputRun that can stop it, the second without one. `done` gets no value on success and a
 * prefixed message on failure.
 */
#include "export/pdf_export.h"

#include "core/markdown/html_document.h"
#include "export/pdf_renderer.h"
#include "workspace/document_writer.h"

#include <QCoreApplication>
#include "workspace/workspace.h"

#include <QCoreApplication>

namespace lumen {

namespace {
QString failed(const QString &reason) { return QCoreApplication::translate("lumen::Export", "PDF export failed: %1").arg(reason); }
} // namespace

// The null run switches off the stopped checks and the cancel hook.
void write_pdf_export(PdfRenderer &renderer, const ExportJob &job, ExportDone done)
{
    write_pdf_document(renderer, job, markdown_to_html_doc(job.markdown), nullptr, std::move(done));
}

void write_pdf_document(PdfRenderer &renderer, const ExportJob &job, const QByteArray &document,
                        std::shared_ptr<OutputRun> run, ExportDone done)
{
    // A NUL cannot reach the file system: the path would name another file.
    if (job.destination.isEmpty() || job.destination.contains(QChar(0))) {
        done(failed(QCoreApplication::translate("lumen::Export", "Invalid destination path")));
        return;
    }
    if (run && run->stopped) return;
    // The callback copies the path, since the render may finish after `job` is gone. The ticket is
    // needed for the cancel hook, which can therefore be added only after this call.
    const PdfRenderer::Ticket ticket = renderer.render(
        document, job.source_dir, [path = job.destination, run, done = std::move(done)](PdfRenderer::Result result) {
                        if (run && run->stopped) return;
                        // An empty PDF is the sign of a failed render; the reason is then in
                        // result.error.
                        if (result.pdf.isEmpty()) {
                            done(failed(result.error));
                            return;
                        }
                        // The call returns an error, so a true condition means failure. Its own
                        // text is replaced by a fixed message.
                        if (write_file_atomically(path, result.pdf)) {
                            done(failed(QCoreApplication::translate("lumen::Export", "Failed to write PDF data to file")));
                            return;
                        }
                        done(std::nullopt);
                    });
    // A superseded or cancelled render stops where it is: a long document's
    // layout would otherwise hold the engine for minutes, and the next export
    // waits behind it.
    if (run) run->on_stop.push_back([&renderer, ticket] { renderer.cancel(ticket); });
}

void export_pdf(Workspace &workspace, PdfRenderer &renderer)
{
    // The renderer is captured by reference and used when the flow calls back with the document.
    start_export(workspace, {QStringLiteral(".pdf"), QCoreApplication::translate("lumen::Export", "PDF exported!"), QCoreApplication::translate("lumen::Export", "Exporting PDF…"),
                              QCoreApplication::translate("lumen::Export", "Export as PDF")},
                 [&renderer](const ExportJob &job, const QByteArray &document,
                             std::shared_ptr<OutputRun> run, ExportDone done) {
                     write_pdf_document(renderer, job, document, std::move(run), std::move(done));
                 });
}

} // namespace lumen
