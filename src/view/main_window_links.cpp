// Following links from either pane.
#include "view/main_window.h"

#include "core/links/heading_slugs.h"
#include "core/links/link_target.h"
#include "editor/editor_view.h"
#include "view/outline_cache.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace lumen {

namespace {

// Ctrl pressed or released while the pointer rests over a pane: the pane
// gets a move at the same place with the new modifiers, so its pointer
// turns into a hand over a link (or back) without the mouse moving. Key
// events go to the focused widget, which need not be the pane under the
// pointer, hence one filter for the application.
class CtrlOverLinks : public QObject {
public:
    CtrlOverLinks(MainWindow *window, QWidget *editor_pane)
        : QObject(window), window_(window), editor_pane_(editor_pane)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Control || key->isAutoRepeat() || !window_ || watched != QApplication::focusWidget())
            return false;
        QWidget *under = QApplication::widgetAt(QCursor::pos());
        const auto *area = under ? qobject_cast<QAbstractScrollArea *>(under->parentWidget()) : nullptr;
        const bool editor = area && area->viewport() == under && editor_pane_->isAncestorOf(under);
        if (!under || !(editor || under == static_cast<QWidget *>(window_->preview()))) return false;
        const QPointF local = under->mapFromGlobal(QCursor::pos());
        QMouseEvent move(QEvent::MouseMove, local, under->mapToGlobal(local), Qt::NoButton, QApplication::mouseButtons(),
                         key->modifiers());
        QApplication::sendEvent(under, &move);
        return false;
    }

private:
    QPointer<MainWindow> window_;
    QWidget *editor_pane_; // the window's, so it lives while window_ does
};

} // namespace

void MainWindow::build_links()
{
    connect(preview_, &PreviewView::link_activated, this, &MainWindow::follow_link);
    qApp->installEventFilter(new CtrlOverLinks(this, editor_pane_));
}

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
                             : outline_cache_->outline(doc.content);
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
