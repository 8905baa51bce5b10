#pragma once
// The PDF export: the same document as the HTML export, printed as one page.
#include "export/export_flow.h"

namespace lumen {

class MarkdownEditor;
class PdfRenderer;

// Renders the job's document and writes the PDF to its destination, replacing
// an existing file only once every byte is on disk. Errors read
// "PDF export failed: " and the reason.
void write_pdf_export(PdfRenderer &renderer, const ExportJob &job, ExportDone done);

// The ExportPdf action: the export flow with ".pdf" and "PDF exported!".
// `renderer` must outlive the workspace's pending export.
void export_pdf(MarkdownEditor &workspace, PdfRenderer &renderer);

} // namespace lumen
