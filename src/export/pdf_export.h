#pragma once
// The PDF export: the same document as the HTML export, printed as one page.
#include "export/export_flow.h"

namespace lumen {

class Workspace;
class PdfRenderer;

// Renders `document` (the job's Markdown as the HTML document) and writes the
// PDF to the job's destination, replacing an existing file only once every
// byte is on disk. When `run` stops (superseded or cancelled) before the PDF
// is written, the renderer drops the job, nothing is written and `done` is
// not called. Errors read
// "PDF export failed: " and the reason.
void write_pdf_document(PdfRenderer &renderer, const ExportJob &job, const QByteArray &document,
                        std::shared_ptr<OutputRun> run, ExportDone done);

// The same for the job's Markdown, its document built on this thread, never
// superseded. (The ExportPdf action builds the document in the background.)
void write_pdf_export(PdfRenderer &renderer, const ExportJob &job, ExportDone done);

// The ExportPdf action: the export flow with ".pdf" and "PDF exported!".
// `renderer` must outlive the workspace's pending export.
void export_pdf(Workspace &workspace, PdfRenderer &renderer);

} // namespace lumen
