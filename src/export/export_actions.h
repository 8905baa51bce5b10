#pragma once
// What the application's export and copy actions run, with the platform
// pieces they need: the PDF renderer (its module loads and its engine
// starts with the first PDF export) and the system clipboard.
#include "export/clipboard.h"
#include "export/pandoc_export.h"
#include "export/loaded_pdf_renderer.h"

#include <QObject>

namespace lumen {

class Workspace;

class ExportActions : public QObject {
    Q_OBJECT
public:
    explicit ExportActions(QObject *parent = nullptr) : QObject(parent) {}

    void export_html(Workspace &workspace);
    void export_pdf(Workspace &workspace);
    void copy_preview(Workspace &workspace);
    // Word, OpenDocument or EPUB, with the pandoc found now.
    void export_with_pandoc(Workspace &workspace, PandocFormat format);

private:
    LoadedPdfRenderer renderer_;
    SystemClipboard clipboard_;
};

} // namespace lumen
