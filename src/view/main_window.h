#pragma once
// The main window: tab bar, editor and preview panes, toolbar, status bar.
// It owns the workspace and derives a MainViewModel from it after every
// change (coalesced to one update per event-loop turn); each part of the
// window is updated only when its slice of that model changed, so a
// keystroke touches the preview and little else.
#include "view/main_view_model.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <memory>

class QSplitter;
class QStackedWidget;
class QScrollArea;
class QToolButton;

namespace lumen {

class Background;
class Workspace;
class TabBar;
class StatusBar;
class PreviewView;
class ScrollSync;
class Toast;
class TextCountsLabel;
class OutlineCache;
class OutlinePopup;
class Zoom;
class WritingModes;
class EditorView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int INITIAL_EDITOR_WIDTH = 480;
    static constexpr int MIN_PANE_WIDTH = 100;

    MainWindow();
    ~MainWindow() override;

    // Takes ownership; the window shows this workspace from now on.
    void set_workspace(std::unique_ptr<Workspace> workspace);
    // Where the window's own background work runs (preview renders, the
    // outline, counts); it must outlive the window. Null: each part runs on
    // a service of its own.
    void set_background(Background *background);
    Workspace *workspace() const { return workspace_.get(); }

    // What the application reaches: the preview for focus, the buttons for
    // their tooltips, zoom and the writing modes for their menus.
    PreviewView *preview() const { return preview_; }
    QToolButton *theme_button() const { return theme_button_; }
    QToolButton *copy_button() const { return copy_button_; }
    Zoom &zoom() const { return *zoom_; }
    WritingModes &writing_modes() const { return *modes_; }
    // The model last shown, read by tests of what the window applied.
    const MainViewModel &model() const { return model_; }

    // Opens the popup over the active document's headings
    // (main_window_navigation.cpp).
    void go_to_heading();

    // Applies pending workspace changes now (tests and benchmarks use this).
    void flush_updates();
    // A link the user followed (Ctrl+click in either pane): to a heading of
    // the active document, or out to the browser or mail program, or
    // refused with a toast that says why (main_window_links.cpp).
    void follow_link(const QString &destination);

    // Files dropped on the window: the first one opens. False when nothing opened.
    bool open_dropped(const QList<QUrl> &urls);

signals:
    void copy_requested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void build();
    void workspace_changed();
    void schedule_update();
    void apply();
    // Whether the next apply() changes which editor is on show.
    bool shown_editor_changes() const;

    // The parts of apply(); each runs only when its slice of the model changed.
    void apply_palette(const Palette &palette);
    void draw_icons(const MainViewModel &m);
    // Every tab's editor in the stack, in the palette.
    void place_editors(const Palette &palette);
    // The active tab's editor on show; true when it was not before.
    bool show_active_editor(const MainViewModel &m, bool edits_changed);
    // The preview-only layout or the split; true when the editor pane returns.
    bool show_layout(Layout layout, const Palette &palette);
    // Points the preview at the active tab's text (or the empty page of a
    // tab still loading); it follows that text's edits by itself.
    void show_preview(const MainViewModel &m);
    void show_status(const MainViewModel &m);

    // A double-click in the preview: the editor goes to the piece's source line.
    void go_to_source(int piece);
    // A heading chosen in the popup: the cursor at the start of its line,
    // the line at the top, the preview along, the keys back in the editor.
    void go_to_line(int line);
    // Zoom and the editors and preview it sizes (main_window_navigation.cpp).
    void build_navigation();
    void apply_zoom();
    // The writing modes on every editor and the preview.
    void apply_writing_look();
    // The shown tab's text changed: the outline follows it once it rests.
    void note_text_shown();
    // The preview's and each editor's Ctrl+clicks follow links, and Ctrl
    // pressed or let go over a link changes the pointer at once
    // (main_window_links.cpp).
    void build_links();
    void watch_links(EditorView &view);

    std::unique_ptr<Workspace> workspace_;
    // The model the window shows; none shown yet for this workspace when
    // !model_shown_.
    MainViewModel model_;
    bool model_shown_ = false;
    bool update_scheduled_ = false;
    // The pixel ratio the toolbar icons were drawn for.
    qreal icon_ratio_ = 0;

    QWidget *root_ = nullptr;
    TabBar *tab_bar_ = nullptr;
    QSplitter *split_ = nullptr;
    QStackedWidget *editor_stack_ = nullptr;
    QWidget *editor_pane_ = nullptr;
    QWidget *preview_pane_ = nullptr;
    QWidget *toolbar_ = nullptr;
    QToolButton *theme_button_ = nullptr;
    QToolButton *copy_button_ = nullptr;
    TextCountsLabel *counts_ = nullptr;
    QScrollArea *preview_area_ = nullptr;
    PreviewView *preview_ = nullptr;
    ScrollSync *sync_ = nullptr;
    StatusBar *status_bar_ = nullptr;
    Toast *toast_ = nullptr;
    Zoom *zoom_ = nullptr;
    WritingModes *modes_ = nullptr;
    OutlinePopup *outline_ = nullptr;
    OutlineCache *outline_cache_ = nullptr;
    QPointer<QWidget> shown_editor_;
    bool shown_preview_only_ = false;
    // The workspace asked for the editor to take the keyboard.
    bool focus_wanted_ = false;
};

} // namespace lumen
