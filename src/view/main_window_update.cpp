// How the window follows its workspace: one MainViewModel per event-loop
// turn, and each part of the window updated only when its slice of that
// model changed. A keystroke changes the preview's revision, which the
// outline follows (the preview has heard of the edit from the tab's store
// already), and the tab's label once, as it turns dirty; the tab bar, the
// editors, the styles and the icons stay as they are.
#include "view/main_window.h"

#include "editor/editor_view.h"
#include "platform/colors.h"
#include "view/icons.h"
#include "view/preview_view.h"
#include "view/scroll_sync.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
#include "view/text_counts_label.h"
#include "view/toast.h"
#include "view/writing_modes.h"
#include "view/zoom.h"
#include "workspace/workspace.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

namespace lumen {

namespace {

QWidget *editor_widget(TextInput &input)
{
    EditorView *view = editor_view_of(input);
    return view ? view->widget() : nullptr;
}

// Whether two lists name the same tabs, in the same order.
bool same_tabs(const std::vector<TabItem> &a, const std::vector<TabItem> &b)
{
    return std::ranges::equal(a, b, {}, &TabItem::id, &TabItem::id);
}

QString css(const Hsla &c) { return to_qcolor(c).name(); }

} // namespace

void MainWindow::workspace_changed()
{
    // A change of the editor on show takes effect at once: keys the user
    // typed right behind Ctrl+N or Ctrl+W may already wait in the queue, and
    // they belong to the editor that is about to be shown, not the old one.
    if (shown_editor_changes()) {
        apply();
        return;
    }
    // Likewise whether the editor takes typing: "i" and the letters right
    // behind it may arrive together.
    TabDocument &active = workspace_->active_document();
    if (EditorView *view = editor_view_of(*active.input)) {
        view->set_user_edits_enabled(MainViewModel::takes_user_edits(active));
        view->set_typing_held(active.is_loading());
    }
    schedule_update();
}

bool MainWindow::shown_editor_changes() const
{
    if (!workspace_) return false;
    return editor_widget(*workspace_->active_document().input) != shown_editor_
           || workspace_->preview_mode() != shown_preview_only_;
}

void MainWindow::schedule_update()
{
    if (update_scheduled_) return;
    update_scheduled_ = true;
    QMetaObject::invokeMethod(this, [this] { if (update_scheduled_) apply(); }, Qt::QueuedConnection);
}

void MainWindow::flush_updates()
{
    if (update_scheduled_) apply();
}

void MainWindow::apply()
{
    update_scheduled_ = false;
    if (!workspace_) return;
    MainViewModel m = MainViewModel::derive(*workspace_);
    // Whether a slice of the model differs from the one on show (every
    // slice does the first time).
    const auto changed = [&](auto MainViewModel::*slice) { return !model_shown_ || m.*slice != model_.*slice; };
    const bool palette = changed(&MainViewModel::palette);

    // The title is a file name, but Qt reads "[*]" in a window title as
    // the place of the modified marker; doubled it stands for itself.
    if (changed(&MainViewModel::window_title))
        setWindowTitle(QString(m.window_title).replace(QLatin1StringView("[*]"), QLatin1StringView("[*][*]")));
    if (palette) apply_palette(m.palette);
    if (palette || changed(&MainViewModel::theme_icon) || devicePixelRatioF() != icon_ratio_) draw_icons(m);
    if (palette || changed(&MainViewModel::tab_items)) tab_bar_->set_items(m.tab_items, m.palette);
    if (palette || !same_tabs(m.tab_items, model_.tab_items)) place_editors(m.palette);

    const bool switched = show_active_editor(m, changed(&MainViewModel::editor_takes_user_edits));
    const bool editor_returns = changed(&MainViewModel::layout) && show_layout(m.layout, m.palette);
    // Whenever another editor comes on show, typing goes on there. Hiding
    // the old one (or the whole pane) sent the focus somewhere else, and a
    // window behind a prompt keeps this as the widget to give the keys to
    // once it is active again. A hidden editor never takes the keys.
    if (shown_editor_ && !shown_preview_only_ && (switched || editor_returns || focus_wanted_))
        shown_editor_->setFocus(Qt::OtherFocusReason);
    focus_wanted_ = false;

    // The preview follows the active tab's store, which tells it of every
    // edit itself: it is pointed at a text only when the tab, the layout,
    // the palette or the tab's loading changes, not on each keystroke.
    const auto loading = [](const MainViewModel &v) { return v.preview_revision == MainViewModel::LOADING_REVISION; };
    if (palette || changed(&MainViewModel::preview_tab) || changed(&MainViewModel::layout) || loading(m) != loading(model_))
        show_preview(m);
    if (palette || changed(&MainViewModel::preview_revision)) note_text_shown();
    if (palette || changed(&MainViewModel::status_line)) show_status(m);
    if (palette || changed(&MainViewModel::toast)) toast_->set_toast(m.toast, m.palette);
    model_ = std::move(m);
    model_shown_ = true;
}

void MainWindow::apply_palette(const Palette &p)
{
    const bool bordered = preview_pane_->property("bordered").toBool() || !preview_pane_->property("bordered").isValid();
    root_->setStyleSheet(QStringLiteral(
        "#app-root { background: %1; color: %2; }"
        "#editor-pane, #editor-pane QPlainTextEdit { background: %1; color: %2; border: none; }"
        "#preview-pane { background: %3; %4 }"
        "#toolbar, #preview, #preview > QWidget > QWidget { background: %3; }"
        "#toggle-theme, #copy-btn { padding: 4px 8px; border: none; border-radius: 6px; background: transparent; }"
        "#toggle-theme:hover, #copy-btn:hover { background: %5; }"
        "#editor-split::handle { background: %6; }"
        // Fusion draws the bar's handle in shades of the window's grey, which
        // on the light surface is nearly white on white: the muted text
        // colour stands out from the surface by more than 3:1 in both
        // appearances.
        "#preview QScrollBar:vertical { background: %3; width: 12px; margin: 0; border: none; }"
        "#preview QScrollBar::handle:vertical { background: %7; min-height: 32px; border-radius: 4px; margin: 2px; }"
        "#preview QScrollBar::handle:vertical:hover, #preview QScrollBar::handle:vertical:pressed { background: %8; }"
        "#preview QScrollBar::add-line:vertical, #preview QScrollBar::sub-line:vertical"
        " { height: 0; border: none; background: none; }"
        "#preview QScrollBar::add-page:vertical, #preview QScrollBar::sub-page:vertical { background: none; }")
        .arg(css(p.background), css(p.body), css(p.surface),
             bordered ? QStringLiteral("border-left: 1px solid %1;").arg(css(p.border)) : QString(),
             css(p.subtle), css(p.border), css(p.muted), css(p.heading)));
    counts_->set_palette(p);
}

void MainWindow::draw_icons(const MainViewModel &m)
{
    icon_ratio_ = devicePixelRatioF();
    const QColor color = to_qcolor(m.palette.muted);
    const bool sun = m.theme_icon == ThemeIcon::Sun;
    theme_button_->setIcon(QIcon(icon_pixmap(sun ? Icon::Sun : Icon::Moon, 16, color, icon_ratio_)));
    theme_button_->setProperty("icon_name", sun ? QStringLiteral("sun") : QStringLiteral("moon"));
    copy_button_->setIcon(QIcon(icon_pixmap(Icon::Copy, 16, color, icon_ratio_)));
}

void MainWindow::place_editors(const Palette &palette)
{
    // The active tab's editor is the one on show; the others wait in the stack.
    for (const Tab &tab : workspace_->tabs()) {
        EditorView *view = editor_view_of(*tab.doc->input);
        if (!view) continue;
        if (editor_stack_->indexOf(view->widget()) < 0) {
            editor_stack_->addWidget(view->widget());
            watch_links(*view);
        }
        view->set_palette(palette);
        view->set_zoom(zoom().factor());
        view->set_writing_look(writing_modes().look());
    }
}

bool MainWindow::show_active_editor(const MainViewModel &m, bool edits_changed)
{
    EditorView *view = editor_view_of(*workspace_->active_document().input);
    QWidget *editor = view ? view->widget() : nullptr;
    const bool switched = editor != shown_editor_;
    if (switched) {
        if (editor) editor_stack_->setCurrentWidget(editor);
        shown_editor_ = editor;
        sync_->set_editor(view);
        counts_->set_editor(view);
    }
    if (view && (switched || edits_changed)) {
        view->set_user_edits_enabled(m.editor_takes_user_edits);
        view->set_typing_held(workspace_->active_document().is_loading());
    }
    return switched;
}

bool MainWindow::show_layout(Layout layout, const Palette &palette)
{
    const bool preview_only = layout == Layout::PreviewOnly;
    const bool editor_returns = shown_preview_only_ && !preview_only;
    shown_preview_only_ = preview_only;
    if (editor_pane_->isVisibleTo(split_) == preview_only) {
        editor_pane_->setVisible(!preview_only);
        preview_pane_->setProperty("bordered", !preview_only);
        apply_palette(palette);
    }
    return editor_returns;
}

void MainWindow::show_preview(const MainViewModel &m)
{
    preview_->set_palette(m.palette);
    PreviewFeed &feed = preview_->feed();
    if (m.preview_revision == MainViewModel::LOADING_REVISION)
        feed.show([](quint64) { return PreviewRenderer::Input{}; }, m.preview_revision, m.palette);
    else
        feed.follow(workspace_->active_document().content, m.palette);
}

void MainWindow::show_status(const MainViewModel &m)
{
    if (m.status_line) {
        status_bar_->set_status(*m.status_line, m.palette);
        status_bar_->show();
    } else {
        status_bar_->hide();
    }
}

} // namespace lumen
