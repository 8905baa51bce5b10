#include "export/copy_preview.h"

#include "core/markdown/html_body.h"
#include "export/clipboard.h"
#include "workspace/markdown_editor.h"

namespace lumen {

std::unique_ptr<QMimeData> preview_mime_data(const QString &content)
{
    auto data = std::make_unique<QMimeData>();
    data->setHtml(QString::fromUtf8(markdown_to_html_body(content.toUtf8())));
    data->setText(content);
    return data;
}

void copy_preview(MarkdownEditor &workspace, Clipboard &clipboard)
{
    workspace.cancel_pending_task();
    clipboard.set_mime_data(preview_mime_data(workspace.active_document().content));
    workspace.show_toast(QStringLiteral("Copied to clipboard!"), MarkdownEditor::TOAST_HOLD_MS);
}

} // namespace lumen
