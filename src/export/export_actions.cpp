/*
 * Passes each action on to a free function, supplying the renderer and clipboard that live as long
 * as this object.
 */
#include "export/export_actions.h"

#include "export/copy_preview.h"
#include "export/html_export.h"
#include "export/pdf_export.h"

namespace lumen {

// Without the lumen:: qualifier the name would find this member and call itself forever.
void ExportActions::export_html(Workspace &workspace) { lumen::export_html(workspace); }
void ExportActions::export_pdf(Workspace &workspace) { lumen::export_pdf(workspace, renderer_); }
void ExportActions::copy_preview(Workspace &workspace) { lumen::copy_preview(workspace, clipboard_); }
void ExportActions::export_with_pandoc(Workspace &workspace, PandocFormat format)
{
    lumen::export_with_pandoc(workspace, format, default_pandoc_setup());
}

} // namespace lumen
