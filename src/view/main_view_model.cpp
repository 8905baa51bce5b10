/*
 * Computes all that the main window shows from the workspace's current state, as a plain value.
 * derive() reads the active document for title, status line and preview revision, and all tabs for
 * the tab bar; it changes nothing in the workspace, so it can be called at any time.
 */
#include "view/main_view_model.h"

#include "core/display_locale.h"
#include "core/paths.h"
#include "workspace/workspace.h"

#include <QCoreApplication>

namespace lumen {

bool MainViewModel::takes_user_edits(const TabDocument &doc)
{
    // Loading comes first: even Insert mode takes no edits until the text is there.
    if (doc.is_loading()) return false;
    // With vim on, Visual mode refuses typed edits just as Normal does.
    return !doc.vim_state.enabled || doc.vim_state.mode == VimMode::Insert;
}

MainViewModel MainViewModel::derive(const Workspace &w)
{
    MainViewModel m;
    const TabDocument &active = w.active_document();
    const QString name = file_name_of(active.shown_path());
    m.window_title = name.isEmpty() ? QStringLiteral("Lumenpad") : name;

    m.tab_items.reserve(w.tabs().size());
    for (const Tab &tab : w.tabs()) {
        QString label = tab.doc->display_name();
        // The dot marks unsaved changes in the tab label only; the window title goes without it.
        if (tab.doc->is_dirty()) label.prepend(QStringLiteral("\u25CF "));
        m.tab_items.push_back({tab.id, label, tab.id == w.active_tab()});
    }

    m.layout = w.preview_mode() ? Layout::PreviewOnly : Layout::Split;
    // The icon shows the mode a click leads to, not the present one.
    m.theme_icon = w.dark_mode() ? ThemeIcon::Sun : ThemeIcon::Moon;
    m.palette = Palette::for_mode(w.dark_mode());

    m.editor_takes_user_edits = takes_user_edits(active);
    m.preview_revision = active.is_loading() ? LOADING_REVISION : active.content.revision();
    m.preview_tab = w.active_tab();
    if (active.vim_state.enabled) {
        const TextPosition pos = active.input->cursor();
        m.status_line = StatusLine{
            active.vim_state.mode == VimMode::Insert   ? QCoreApplication::translate("lumen::StatusBar", "INSERT")
            : active.vim_state.mode == VimMode::Visual ? QCoreApplication::translate("lumen::StatusBar", "VISUAL")
                                                       : QCoreApplication::translate("lumen::StatusBar", "NORMAL"),
            QCoreApplication::translate("lumen::StatusBar", "Ln %1, Col %2")
                .arg(display_locale().toString(pos.line + 1), display_locale().toString(pos.column + 1))};
    }
    // Work the user waits for comes first; a message that arrives meanwhile
    // shows once the work is done, if its time is not over by then.
    if (const auto progress = w.progress_message()) m.toast = ToastView{*progress, false, true};
    else if (w.toast_message()) m.toast = ToastView{*w.toast_message(), w.toast_leaving(), false, w.toast_kind() == ToastKind::Failure};
    return m;
}

} // namespace lumen
