/*
 * Builds the main window's widgets and carries user actions to the workspace. The constructor
 * calls build() while there is no workspace yet; set_workspace() attaches one later and calls
 * apply(). From then on tab clicks, the theme button, drops and closing go to the workspace, and
 * its changed signal comes back to workspace_changed(). Code that can run before that point tests
 * workspace_ first.
 */
#include "view/main_window.h"

#include "core/open_url.h"
#include "editor/editor_view.h"
#include "view/outline_cache.h"
#include "view/preview_view.h"
#include "view/scroll_sync.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
#include "view/text_counts_label.h"
#include "view/toast.h"
#include "workspace/workspace.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumen {

namespace {

QToolButton *make_tool_button(const QString &id, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(id);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    // A click must not take the keyboard focus away from the editor.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Lumenpad"));
    setAcceptDrops(true);
    build();
}

MainWindow::~MainWindow()
{
    // The workspace's editors sit in this window's layouts: drop them first,
    // while the widgets that hold them still exist.
    workspace_.reset();
}

// Creates the widgets from the outside in. Each gets a parent on creation or from the container it
// is put into, so Qt frees them and the members are plain pointers.
void MainWindow::build()
{
    root_ = new QWidget(this);
    root_->setObjectName(QStringLiteral("app-root"));
    root_->setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(root_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tab_bar_ = new TabBar(root_);
    column->addWidget(tab_bar_);

    split_ = new QSplitter(Qt::Horizontal, root_);
    split_->setObjectName(QStringLiteral("editor-split"));
    // Dragging the handle stops at a pane's minimum width instead of folding the pane away.
    split_->setChildrenCollapsible(false);
    split_->setHandleWidth(1);
    column->addWidget(split_, 1);

    editor_pane_ = new QWidget(split_);
    editor_pane_->setObjectName(QStringLiteral("editor-pane"));
    editor_pane_->setMinimumWidth(MIN_PANE_WIDTH);
    auto *editor_layout = new QVBoxLayout(editor_pane_);
    editor_layout->setContentsMargins(0, 0, 0, 0);
    editor_stack_ = new QStackedWidget(editor_pane_);
    editor_layout->addWidget(editor_stack_);

    preview_pane_ = new QWidget(split_);
    preview_pane_->setObjectName(QStringLiteral("preview-pane"));
    preview_pane_->setMinimumWidth(MIN_PANE_WIDTH);
    auto *preview_layout = new QVBoxLayout(preview_pane_);
    preview_layout->setContentsMargins(0, 0, 0, 0);
    preview_layout->setSpacing(0);

    toolbar_ = new QWidget(preview_pane_);
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    auto *tools = new QHBoxLayout(toolbar_);
    tools->setContentsMargins(12, 6, 12, 6);
    tools->setSpacing(4);
    tools->addStretch(1);
    theme_button_ = make_tool_button(QStringLiteral("toggle-theme"), toolbar_);
    copy_button_ = make_tool_button(QStringLiteral("copy-btn"), toolbar_);
    tools->addWidget(theme_button_);
    tools->addWidget(copy_button_);
    preview_layout->addWidget(toolbar_);

    preview_area_ = new QScrollArea(preview_pane_);
    preview_area_->setObjectName(QStringLiteral("preview"));
    preview_area_->setFrameShape(QFrame::NoFrame);
    preview_area_->setWidgetResizable(true);
    preview_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent, because setWidget() takes ownership.
    preview_ = new PreviewView;
    preview_area_->setWidget(preview_);
    // Left of the buttons, taking the room the stretch had: nothing moves.
    counts_ = new TextCountsLabel(preview_, toolbar_);
    // Index 0 puts the label before the stretch. With factors of 1000 to 1 it takes nearly all the
    // spare width, and the buttons stay at the right edge.
    tools->insertWidget(0, counts_, 1000);
    preview_layout->addWidget(preview_area_, 1);
    // Needs the finished preview_, and must exist before go_to_source() can run, which asks it for
    // line numbers.
    sync_ = new ScrollSync(preview_, this);
    connect(preview_, &PreviewView::piece_activated, this, &MainWindow::go_to_source);
    build_links();

    // The order matters: the stretch factors and sizes below address the editor pane as 0 and the
    // preview pane as 1.
    split_->addWidget(editor_pane_);
    split_->addWidget(preview_pane_);
    // When the window grows, the extra width goes to the preview and the editor keeps its own.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    // These are proportions for a width of 1200; the splitter adapts them to the room it really
    // has.
    split_->setSizes({INITIAL_EDITOR_WIDTH, 1200 - INITIAL_EDITOR_WIDTH});

    status_bar_ = new StatusBar(root_);
    status_bar_->hide();
    column->addWidget(status_bar_);

    // Last, so it is drawn over everything else in the root.
    toast_ = new Toast(root_);
    setCentralWidget(root_);

    // The handlers look at workspace_ at the time of the click, not now, as it is still null while
    // the window is being built.
    connect(toast_, &Toast::cancel_clicked, this, [this] {
        if (workspace_) workspace_->cancel_shown_progress();
    });
    connect(tab_bar_, &TabBar::tab_clicked, this, [this](TabId id) {
        if (workspace_) workspace_->activate_tab(id);
    });
    connect(tab_bar_, &TabBar::close_clicked, this, [this](TabId id) {
        if (workspace_) workspace_->close_tab(id);
    });
    connect(theme_button_, &QToolButton::clicked, this, [this] {
        if (workspace_) workspace_->toggle_dark_mode();
    });
    connect(copy_button_, &QToolButton::clicked, this, &MainWindow::copy_requested);
    build_navigation();
}

// Passes the same object to the preview's renderer, the outline cache and the counts label. No
// ownership is taken here, so the caller has to keep it alive while they use it.
void MainWindow::set_background(Background *background)
{
    preview_->feed().renderer().set_background(background);
    outline_cache_->set_background(background);
    counts_->set_background(background);
}

// Takes ownership and expects a workspace, not null. One already set is destroyed by the
// assignment and its connections go with it, so the signals are connected anew each time.
void MainWindow::set_workspace(std::unique_ptr<Workspace> workspace)
{
    workspace_ = std::move(workspace);
    model_shown_ = false;
    connect(workspace_.get(), &Workspace::changed, this, &MainWindow::workspace_changed);
    connect(workspace_.get(), &Workspace::focus_requested, this, [this] {
        // Focus is only noted here and not moved inside the signal; the update that is scheduled
        // next runs with the flag set.
        focus_wanted_ = true;
        schedule_update();
    });
    apply();
}

// Puts the cursor at the start of the source line behind a clicked piece of the preview.
void MainWindow::go_to_source(int piece)
{
    const int line = sync_->source_line_of(piece);
    if (!workspace_ || line < 1) return;
    // The editor first shows what the preview shows, so the line is most
    // likely on screen already and neither side jumps.
    sync_->follow_preview();
    TabDocument &doc = workspace_->active_document();
    doc.input->set_cursor(TextPosition{line - 1, 0});
    // In the preview-only layout the cursor still moves, but focus is not sent to an editor the
    // user cannot see.
    if (!shown_preview_only_)
        if (EditorView *view = editor_view_of(*doc.input)) view->widget()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Without a workspace there is nothing to ask about. Ignoring the event keeps the window open
    // when the workspace says no.
    if (!workspace_ || workspace_->confirm_window_close()) event->accept();
    else event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry URLs are taken; a drag of plain text is not accepted by the window.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Same test as on entry, so the answer does not change while the pointer moves.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Accepted once a request has been passed on, which does not mean the document could be
    // opened.
    if (open_dropped(event->mimeData()->urls())) event->acceptProposedAction();
}

// Returns false only when there was no URL or no workspace to take it.
bool MainWindow::open_dropped(const QList<QUrl> &urls)
{
    if (urls.isEmpty() || !workspace_) return false;
    // Only the first dropped document opens.
    const QUrl &first = urls.first();
    // From the encoded form: QUrl's own decoding would replace the bytes of
    // a name that is not UTF-8, and another file (or none) would open.
    const OpenRequest request = open_request_for(first.toString(QUrl::FullyEncoded));
    workspace_->request_open(request);
    return true;
}

} // namespace lumen
