// Following links from either pane.
#include "view/main_window.h"

#include "core/links/heading_slugs.h"
#include "core/links/link_target.h"
#include "editor/editor_view.h"
#include "view/outline_cache.h"
#include "workspace/workspace.h"

#include <QDesktopServices>

namespace lumen {

void MainWindow::watch_links(EditorView &view)
{
    view.on_link_activated(this, [this](const QString &destination) { follow_link(destination); });
}

void MainWindow::follow_link(const QString &destination)
{
    if (!workspace_) return;
    const auto refuse = [this](const QString &reason) {
        workspace_->show_toast(tr("Link not opened: %1").arg(reason), Workspace::TOAST_LONG_HOLD_MS, ToastKind::Failure);
    };
    const LinkTarget target = link_target(destination);
    switch (target.kind) {
    case LinkTarget::InDocument: {
        flush_updates();
        const TabDocument &doc = workspace_->active_document();
        const std::shared_ptr<const Outline> outline =
            doc.is_loading() ? std::make_shared<const Outline>(headings_of(doc.input->text()))
                             : outline_cache_->outline(doc.revision, doc.content);
        if (const std::optional<int> heading = heading_for_fragment(outline->headings(), target.fragment))
            go_to_line(outline->headings()[size_t(*heading)].line);
        else
            refuse(tr("no heading \u201C#%1\u201D in this document").arg(target.fragment));
        return;
    }
    case LinkTarget::External:
        if (!QDesktopServices::openUrl(target.url)) refuse(tr("no program to open %1").arg(target.url.toDisplayString()));
        return;
    case LinkTarget::Refused: refuse(target.reason); return;
    }
}

} // namespace lumen
