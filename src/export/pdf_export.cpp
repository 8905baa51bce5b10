#include "export/pdf_export.h"

#include "core/markdown/html_document.h"
#include "export/pdf_renderer.h"
#include "workspace/document_writer.h"
#include "workspace/markdown_editor.h"

namespace lumen {

namespace {
QString failed(const QString &reason) { return QStringLiteral("PDF export failed: ") + reason; }
} // namespace

void write_pdf_export(PdfRenderer &renderer, const ExportJob &job, ExportDone done)
{
    write_pdf_document(renderer, job, markdown_to_html_doc(job.markdown), nullptr, std::move(done));
}

void write_pdf_document(PdfRenderer &renderer, const ExportJob &job, const QByteArray &document,
                        std::shared_ptr<const OutputRun> run, ExportDone done)
{
    // A NUL cannot reach the file system: the path would name another file.
    if (job.destination.isEmpty() || job.destination.contains(QChar(0))) {
        done(failed(QStringLiteral("Invalid destination path")));
        return;
    }
    renderer.render(document, job.source_dir,
                    [path = job.destination, run = std::move(run), done = std::move(done)](PdfRenderer::Result result) {
                        if (run && run->superseded) return;
                        if (result.pdf.isEmpty()) {
                            done(failed(result.error));
                            return;
                        }
                        if (write_file_atomically(path, result.pdf)) {
                            done(failed(QStringLiteral("Failed to write PDF data to file")));
                            return;
                        }
                        done(std::nullopt);
                    });
}

void export_pdf(MarkdownEditor &workspace, PdfRenderer &renderer)
{
    start_export(workspace, {QStringLiteral(".pdf"), QStringLiteral("PDF exported!")},
                 [&renderer](const ExportJob &job, const QByteArray &document,
                             std::shared_ptr<const OutputRun> run, ExportDone done) {
                     write_pdf_document(renderer, job, document, std::move(run), std::move(done));
                 });
}

} // namespace lumen
