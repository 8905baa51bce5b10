// Finding one's way in the window: the "Go to Heading" popup and the
// session's zoom of the editor's and the preview's text.
#include "view/main_window.h"

#include "editor/editor_view.h"
#include "view/outline_cache.h"
#include "view/outline_popup.h"
#include "view/preview_view.h"
#include "view/scroll_sync.h"
#include "view/writing_modes.h"
#include "view/zoom.h"
#include "workspace/workspace.h"

namespace lumen {

void MainWindow::build_navigation()
{
    outline_cache_ = new OutlineCache(this);
    outline_cache_->set_source([this] {
        if (!workspace_) return TextSnapshot();
        const TabDocument &doc = workspace_->active_document();
        return doc.is_loading() ? TextSnapshot() : doc.content.snapshot();
    });
    zoom_ = new Zoom(this);
    zoom_->watch_wheel_over(editor_pane_);
    zoom_->watch_wheel_over(preview_pane_);
    connect(zoom_, &Zoom::changed, this, &MainWindow::apply_zoom);
    modes_ = new WritingModes(this);
    connect(modes_, &WritingModes::changed, this, &MainWindow::apply_writing_look);
}

void MainWindow::apply_writing_look()
{
    if (workspace_) {
        for (const Tab &tab : workspace_->tabs())
            if (EditorView *view = editor_view_of(*tab.doc->input)) view->set_writing_look(modes_->look());
    }
    preview_->set_reading_column(modes_->reading_column());
}

void MainWindow::apply_zoom()
{
    // The editor keeps its top line through the new size; the preview then
    // goes back to that place once both have laid out again.
    if (workspace_) {
        for (const Tab &tab : workspace_->tabs())
            if (EditorView *view = editor_view_of(*tab.doc->input)) view->set_zoom(zoom_->factor());
    }
    preview_->set_zoom(zoom_->factor());
    sync_->refollow_later();
}

void MainWindow::go_to_heading()
{
    if (!workspace_) return;
    if (!outline_) {
        outline_ = new OutlinePopup(this);
        connect(outline_, &OutlinePopup::chosen, this, &MainWindow::go_to_line);
    }
    flush_updates();
    const TabDocument &doc = workspace_->active_document();
    // A file still going in: the headings of what the editor holds so far.
    std::shared_ptr<const Outline> outline =
        doc.is_loading() ? std::make_shared<const Outline>(headings_of(doc.input->text()))
                         : outline_cache_->outline(doc.content);
    outline_->open(std::move(outline), doc.input->cursor().line, model_.palette);
}

void MainWindow::note_text_shown()
{
    const TabDocument &doc = workspace_->active_document();
    if (!doc.is_loading()) outline_cache_->text_changed(doc.content.revision());
}

void MainWindow::go_to_line(int line)
{
    if (!workspace_) return;
    TabDocument &doc = workspace_->active_document();
    doc.input->set_cursor(TextPosition{line, 0});
    EditorView *view = editor_view_of(*doc.input);
    if (!view) return;
    // The typewriter already holds the heading's line at the middle.
    if (!modes_->typewriter()) view->scroll_to_line(line + 1);
    if (shown_preview_only_) {
        // The hidden editor's view moves unseen: the preview goes to the
        // heading itself, and follows the editor again once it is back.
        sync_->show_line(line + 1);
    } else {
        sync_->follow_editor();
        view->widget()->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace lumen
