#pragma once
// The main window: tab bar, editor and preview panes, toolbar, status bar.
// It owns the workspace and re-derives everything it shows from it after
// every change (coalesced to one update per event-loop turn).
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

class Workspace;
class TabBar;
class StatusBar;
class PreviewView;
class ScrollSync;
class Toast;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int INITIAL_EDITOR_WIDTH = 480;
    static constexpr int MIN_PANE_WIDTH = 100;

    MainWindow();
    ~MainWindow() override;

    // Takes ownership; the window shows this workspace from now on.
    void set_workspace(std::unique_ptr<Workspace> workspace);
    Workspace *workspace() const { return workspace_.get(); }

    // The element that carries the window-level actions and takes drops.
    QWidget *root() const { return root_; }
    TabBar *tab_bar() const { return tab_bar_; }
    StatusBar *status_bar() const { return status_bar_; }
    QSplitter *split() const { return split_; }
    QScrollArea *preview_area() const { return preview_area_; }
    PreviewView *preview() const { return preview_; }
    ScrollSync *scroll_sync() const { return sync_; }
    QWidget *editor_pane() const { return editor_pane_; }
    QToolButton *theme_button() const { return theme_button_; }
    QToolButton *copy_button() const { return copy_button_; }
    Toast *toast() const { return toast_; }
    const MainViewModel &model() const { return model_; }

    // Applies pending workspace changes now (tests and benchmarks use this).
    void flush_updates();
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
    void apply_palette(const Palette &palette);
    // A double-click in the preview: the editor goes to the piece's source line.
    void go_to_source(int piece);

    std::unique_ptr<Workspace> workspace_;
    MainViewModel model_;
    bool update_scheduled_ = false;
    std::optional<Palette> applied_palette_;
    // The theme icon as drawn: its kind, colour and pixel ratio.
    QString theme_icon_key_;

    QWidget *root_ = nullptr;
    TabBar *tab_bar_ = nullptr;
    QSplitter *split_ = nullptr;
    QStackedWidget *editor_stack_ = nullptr;
    QWidget *editor_pane_ = nullptr;
    QWidget *preview_pane_ = nullptr;
    QWidget *toolbar_ = nullptr;
    QToolButton *theme_button_ = nullptr;
    QToolButton *copy_button_ = nullptr;
    QScrollArea *preview_area_ = nullptr;
    PreviewView *preview_ = nullptr;
    ScrollSync *sync_ = nullptr;
    StatusBar *status_bar_ = nullptr;
    Toast *toast_ = nullptr;
    QPointer<QWidget> shown_editor_;
    bool shown_preview_only_ = false;
    // The workspace asked for the editor to take the keyboard.
    bool focus_wanted_ = false;
};

} // namespace lumen
