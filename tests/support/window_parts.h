#pragma once
// The main window's parts as tests and benchmarks find them: by the names
// the window gives them in its widget tree, as accessibility tools do, so the
// window keeps no getters for callers that only look.
#include "view/main_window.h"
#include "view/outline_popup.h"
#include "view/scroll_sync.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
#include "view/text_counts_label.h"
#include "view/toast.h"

#include <QScrollArea>
#include <QSplitter>

namespace lumen {

template <class T>
T *window_part(const MainWindow *window, const char *name = nullptr)
{
    return window->findChild<T *>(name ? QString::fromLatin1(name) : QString());
}

// The element that carries the window-level actions and takes drops.
inline QWidget *root_of(const MainWindow *w) { return window_part<QWidget>(w, "app-root"); }
inline TabBar *tab_bar_of(const MainWindow *w) { return window_part<TabBar>(w, "tab-bar"); }
inline StatusBar *status_bar_of(const MainWindow *w) { return window_part<StatusBar>(w, "status-bar"); }
inline QSplitter *split_of(const MainWindow *w) { return window_part<QSplitter>(w, "editor-split"); }
inline QScrollArea *preview_area_of(const MainWindow *w) { return window_part<QScrollArea>(w, "preview"); }
inline QWidget *editor_pane_of(const MainWindow *w) { return window_part<QWidget>(w, "editor-pane"); }
inline Toast *toast_of(const MainWindow *w) { return window_part<Toast>(w, "toast"); }
inline TextCountsLabel *text_counts_of(const MainWindow *w) { return window_part<TextCountsLabel>(w, "text-counts"); }
inline ScrollSync *scroll_sync_of(const MainWindow *w) { return window_part<ScrollSync>(w); }
// Null until the popup is first opened.
inline OutlinePopup *outline_popup_of(const MainWindow *w) { return window_part<OutlinePopup>(w, "outline-popup"); }

} // namespace lumen
