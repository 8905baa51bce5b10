/*
 * Writes the standalone HTML document to a file, either directly from Markdown or through the
 * shared export flow, where the document arrives already built. Both ways end in the same atomic
 * write, whose optional error text is the result.
 */
#include "export/html_export.h"

#include "core/markdown/html_document.h"
#include "export/export_flow.h"
#include "workspace/document_writer.h"

#include <QCoreApplication>

namespace lumen {

std::optional<QString> write_html_export(const QByteArray &markdown, const QString &path)
{
    return write_file_atomically(path, markdown_to_html_doc(markdown));
}

void export_html(Workspace &workspace)
{
    start_export(workspace, {QStringLiteral(".html"), QCoreApplication::translate("lumen::Export", "HTML exported!"), QCoreApplication::translate("lumen::Export", "Exporting HTML…"),
                              QCoreApplication::translate("lumen::Export", "Export as HTML")},
                 [](const ExportJob &job, const QByteArray &document, std::shared_ptr<OutputRun>,
                    ExportDone done) { done(write_file_atomically(job.destination, document)); });
}

} // namespace lumen
