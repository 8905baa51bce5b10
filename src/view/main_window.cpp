#include "view/main_window.h"

#include "core/open_url.h"
#include "editor/editor_view.h"
#include "view/colors.h"
#include "view/icons.h"
#include "view/preview_view.h"
#include "view/scroll_sync.h"
#include "view/status_bar.h"
#include "view/tab_bar.h"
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

// Revisions of real texts start at 1.
constexpr quint64 LOADING_REVISION = 0;

QToolButton *make_tool_button(const QString &id, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(id);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString css(const Hsla &c) { return to_qcolor(c).name(); }

QWidget *editor_widget(TextInput &input)
{
    EditorView *view = editor_view_of(input);
    return view ? view->widget() : nullptr;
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
    preview_ = new PreviewView;
    preview_area_->setWidget(preview_);
    preview_layout->addWidget(preview_area_, 1);
    sync_ = new ScrollSync(preview_, this);
    connect(preview_, &PreviewView::piece_activated, this, &MainWindow::go_to_source);

    split_->addWidget(editor_pane_);
    split_->addWidget(preview_pane_);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setSizes({INITIAL_EDITOR_WIDTH, 1200 - INITIAL_EDITOR_WIDTH});

    status_bar_ = new StatusBar(root_);
    status_bar_->hide();
    column->addWidget(status_bar_);

    // Last, so it is drawn over everything else in the root.
    toast_ = new Toast(root_);
    setCentralWidget(root_);

    connect(toast_, &Toast::cancel_clicked, this, [this] {
        if (workspace_) workspace_->cancel_shown_work();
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
}

void MainWindow::set_workspace(std::unique_ptr<Workspace> workspace)
{
    workspace_ = std::move(workspace);
    connect(workspace_.get(), &Workspace::changed, this, &MainWindow::workspace_changed);
    connect(workspace_.get(), &Workspace::focus_requested, this, [this] {
        focus_wanted_ = true;
        schedule_update();
    });
    apply();
}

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
    if (EditorView *view = editor_view_of(*active.input))
        view->set_user_edits_enabled(MainViewModel::takes_user_edits(active));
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

    // The title is a file name, but Qt reads "[*]" in a window title as
    // the place of the modified marker; doubled it stands for itself.
    setWindowTitle(QString(m.window_title).replace(QLatin1StringView("[*]"), QLatin1StringView("[*][*]")));
    if (!applied_palette_ || *applied_palette_ != m.palette) apply_palette(m.palette);
    tab_bar_->set_items(m.tab_items, m.palette);

    // The active tab's editor is the one on show; the others wait in the stack.
    EditorView *view = editor_view_of(*workspace_->active_document().input);
    QWidget *editor = view ? view->widget() : nullptr;
    for (const Tab &tab : workspace_->tabs()) {
        EditorView *v = editor_view_of(*tab.doc->input);
        if (!v) continue;
        if (editor_stack_->indexOf(v->widget()) < 0) editor_stack_->addWidget(v->widget());
        v->set_palette(m.palette);
    }
    const bool switched = editor != shown_editor_;
    if (editor && editor_stack_->currentWidget() != editor) editor_stack_->setCurrentWidget(editor);
    shown_editor_ = editor;
    sync_->set_editor(view);
    if (view) view->set_user_edits_enabled(m.editor_takes_user_edits);

    const bool preview_only = m.layout == Layout::PreviewOnly;
    const bool editor_returns = shown_preview_only_ && !preview_only;
    shown_preview_only_ = preview_only;
    if (editor_pane_->isVisibleTo(split_) == preview_only) {
        editor_pane_->setVisible(!preview_only);
        preview_pane_->setProperty("bordered", !preview_only);
        apply_palette(m.palette);
    }
    // Whenever another editor comes on show, typing goes on there. Hiding
    // the old one (or the whole pane) sent the focus somewhere else, and a
    // window behind a prompt keeps this as the widget to give the keys to
    // once it is active again. A hidden editor never takes the keys.
    if (editor && !preview_only && (switched || editor_returns || focus_wanted_))
        editor->setFocus(Qt::OtherFocusReason);
    focus_wanted_ = false;

    const Icon icon = m.theme_icon == ThemeIcon::Sun ? Icon::Sun : Icon::Moon;
    const QString icon_name = m.theme_icon == ThemeIcon::Sun ? QStringLiteral("sun") : QStringLiteral("moon");
    const QString icon_key = icon_name + to_qcolor(m.palette.muted).name() + QString::number(devicePixelRatioF());
    if (icon_key != theme_icon_key_) {
        theme_icon_key_ = icon_key;
        theme_button_->setIcon(QIcon(icon_pixmap(icon, 16, to_qcolor(m.palette.muted), devicePixelRatioF())));
        theme_button_->setProperty("icon_name", icon_name);
    }
    if (copy_button_->icon().isNull() || !applied_palette_ || m.palette != model_.palette)
        copy_button_->setIcon(QIcon(icon_pixmap(Icon::Copy, 16, to_qcolor(m.palette.muted), devicePixelRatioF())));

    if (m.status_line) {
        status_bar_->set_status(*m.status_line, m.palette);
        status_bar_->show();
    } else {
        status_bar_->hide();
    }

    // The render asks for the text when it starts, so a render that waits
    // behind a running one takes the newest text.
    // A file still going in is previewed once it is all there: its render
    // would compete with the loading for the processor, and its result
    // would wait for the last piece anyway.
    const TabDocument &active = workspace_->active_document();
    if (active.is_loading()) {
        preview_->show_document([](quint64) { return PreviewRenderer::Input{}; }, LOADING_REVISION, m.palette);
    } else {
        // The render thread keeps its own copy of the text and catches up
        // through the tab's edit journal where it can.
        preview_->show_document(
            [this](quint64 base) -> PreviewRenderer::Input {
                if (!workspace_) return {};
                const TabDocument &doc = workspace_->active_document();
                if (base != 0) {
                    if (auto edits = doc.edits.between(base, doc.revision)) return {doc.revision, {}, std::move(edits)};
                }
                return {doc.revision, doc.content, std::nullopt};
            },
            active.revision, m.palette);
    }
    toast_->set_toast(m.toast, m.palette);
    model_ = std::move(m);
}

void MainWindow::apply_palette(const Palette &p)
{
    applied_palette_ = p;
    const bool bordered = preview_pane_->property("bordered").toBool() || !preview_pane_->property("bordered").isValid();
    root_->setStyleSheet(QStringLiteral(
        "#app-root { background: %1; color: %2; }"
        "#editor-pane, #editor-pane QPlainTextEdit { background: %1; color: %2; border: none; }"
        "#preview-pane { background: %3; %4 }"
        "#toolbar, #preview, #preview > QWidget > QWidget { background: %3; }"
        "#toggle-theme, #copy-btn { padding: 4px 8px; border: none; border-radius: 6px; background: transparent; }"
        "#toggle-theme:hover, #copy-btn:hover { background: %5; }"
        "#editor-split::handle { background: %6; }")
        .arg(css(p.background), css(p.body), css(p.surface),
             bordered ? QStringLiteral("border-left: 1px solid %1;").arg(css(p.border)) : QString(),
             css(p.subtle), css(p.border)));
}

void MainWindow::go_to_source(int piece)
{
    const int line = sync_->source_line_of(piece);
    if (!workspace_ || line < 1) return;
    // The editor first shows what the preview shows, so the line is most
    // likely on screen already and neither side jumps.
    sync_->follow_preview();
    TabDocument &doc = workspace_->active_document();
    doc.input->set_cursor(TextPosition{line - 1, 0});
    if (!shown_preview_only_)
        if (EditorView *view = editor_view_of(*doc.input)) view->widget()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!workspace_ || workspace_->confirm_window_close()) event->accept();
    else event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (open_dropped(event->mimeData()->urls())) event->acceptProposedAction();
}

bool MainWindow::open_dropped(const QList<QUrl> &urls)
{
    if (urls.isEmpty() || !workspace_) return false;
    // Only the first dropped document opens.
    const QUrl &first = urls.first();
    OpenRequest request = open_request_for(first.toString(QUrl::FullyEncoded));
    // QUrl's own conversion keeps the bytes of a local name exactly.
    if (!request.refused && first.isLocalFile() && first.host().isEmpty()) request.path = first.toLocalFile();
    workspace_->request_open(request);
    return true;
}

} // namespace lumen
