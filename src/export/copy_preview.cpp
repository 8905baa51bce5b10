/*
 * Puts a document on the clipboard as HTML together with its Markdown source. The text is captured
 * first, converted in the background, and handed to a continuation that fills the clipboard and
 * shows the toast. The shared OutputRun tells that continuation whether the copy is still wanted.
 */
#include "export/copy_preview.h"

#include "core/markdown/html_body.h"
#include "export/clipboard.h"
#include "export/export_flow.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumen {

namespace {

std::unique_ptr<QMimeData> mime_data(const QString &content, const QByteArray &html_body)
{
    auto data = std::make_unique<QMimeData>();
    data->setHtml(QString::fromUtf8(html_body));
    data->setText(content);
    return data;
}

} // namespace

std::unique_ptr<QMimeData> preview_mime_data(const QString &content)
{
    return mime_data(content, markdown_to_html_body(content.toUtf8()));
}

void copy_preview(Workspace &workspace, Clipboard &clipboard)
{
    if (refuse_while_opening(workspace, QCoreApplication::translate("lumen::Export", "Not copied"))) return;
    workspace.cancel_pending_task();
    std::shared_ptr<OutputRun> run = workspace.begin_output_run(QCoreApplication::translate("lumen::Export", "Copying Preview…"));
    // Becomes null if the workspace is destroyed during the conversion, which the continuation
    // tests before using it.
    QPointer<Workspace> weak(&workspace);
    // The text as it is now; the parse, seconds long for some hostile
    // documents, runs in the background.
    run_in_background(workspace.services().background,
                      [content = workspace.active_document().content.snapshot(), run, weak,
                       &clipboard]() -> Background::Continuation {
                          QByteArray html = markdown_to_html_body(content.toUtf8());
                          return [content, html = std::move(html), run, weak, &clipboard] {
                              // Tested before anything is touched: a run stopped during the
                              // conversion leaves the clipboard's present contents alone and shows
                              // no success toast.
                              if (run->stopped || !weak) return;
                              weak->finish_output_run(*run);
                              clipboard.set_mime_data(mime_data(content.toString(), html));
                              weak->show_toast(QCoreApplication::translate("lumen::Export", "Copied to clipboard!"),
                                               Workspace::TOAST_HOLD_MS);
                          };
                      });
}

} // namespace lumen
