#include "app/lumen_app.h"

#include "app/about/about_view.h"
#include "app/activation.h"
#include "app/appearance.h"
#include "app/key_interceptor.h"
#include "app/spelling_menu.h"
#include "export/export_actions.h"
#include "platform/fonts.h"
#include "spelling/enchant_speller.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "view/zoom.h"
#include "updater/updater.h"
#include "workspace/workspace.h"
#include "workspace/recovery.h"
#include "workspace/recovery_folder.h"

#include <QAction>
#include <QApplication>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace lumen {

namespace {

// The main window's keys and actions are its own only while it is the
// active window and no menu of it is open. Behind one of our prompts, panels
// or the About window they would act on a document the user cannot see
// and cancel the task the prompt or panel stands for.
bool main_window_has_keys(const QWidget *window)
{
    return window && QApplication::activeWindow() == window && !QApplication::activePopupWidget();
}

bool is_plain_escape(const Keystroke &k)
{
    return k.key == u"escape" && !k.cmd && !k.ctrl && !k.alt && !k.shift;
}

// Actions also arrive from menus and tests; they stay away only while
// another window of ours is in front.
bool main_window_takes_actions(const QWidget *window)
{
    if (!window || QApplication::activeModalWidget()) return false;
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window;
}

} // namespace

LumenApp::LumenApp(OpenUrlQueue &queue, QObject *parent) : QObject(parent), queue_(queue)
{
    // Documents the desktop hands over while we run (QFileOpenEvent).
    qApp->installEventFilter(this);
}

LumenApp::~LumenApp()
{
    // The normal end: whatever the user saved or gave up leaves no record.
    if (recovery_) recovery_->finish();
    recovery_.reset();
    if (interceptors_) qApp->removeEventFilter(interceptors_);
    qApp->removeEventFilter(this);
    delete window_.data();
    // While everything else still stands: it may wait for a print.
    delete exports_;
}

Workspace *LumenApp::workspace() const { return window_ ? window_->workspace() : nullptr; }

QAction *LumenApp::action(ActionId id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void LumenApp::setup()
{
    // 1. The component kit: Fusion style and the bundled fonts.
    register_bundled_fonts();
    QApplication::setStyle(QStringLiteral("Fusion"));
    // 2. The update checker, created once for the life of the process.
    init_updater();
    // 3. Always start dark, whatever the desktop's setting.
    set_kit_theme(true);

    spelling_ = std::make_unique<Spelling>(speller_override_ ? std::move(speller_override_)
                                                             : std::make_unique<EnchantSpeller>());
    inputs_.set_spelling(spelling_.get());

    window_ = new MainWindow;
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // 4.-7. Bindings, global handlers and the menu bar.
    create_actions();
    install_menus();

    // 8. 1200 x 800, centred on the primary display.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window_->resize(1200, 800);
    window_->move(screen.center() - QPoint(600, 400));

    // 9. The workspace inside the window.
    dialogs_.set_parent_window(window_);
    Services services{&inputs_, dialogs_override_ ? dialogs_override_ : &dialogs_,
                      timers_override_ ? timers_override_ : &timers_, this,
                      background_override_ ? background_override_ : &background_};
    // The window's own work runs on the real service, also when a test
    // scripts the workspace's.
    window_->set_background(&background_);
    window_->set_workspace(std::make_unique<Workspace>(services, queue_));
    if (!recovery_root_.isEmpty()) {
        recovery_store_ = std::make_unique<RecoveryFolder>(recovery_root_, &background_);
        recovery_ = std::make_unique<Recovery>(*window_->workspace(), *recovery_store_, *services.timers);
    }
    exports_ = new ExportActions(this);
    connect(window_, &MainWindow::copy_requested, this, [this] { run_main_view_action(ActionId::CopyPreview); });

    // 10. The interceptors, each holding a weak reference to the workspace.
    interceptors_ = new KeyInterceptors(this);
    QPointer<Workspace> weak = window_->workspace();
    QPointer<MainWindow> window = window_;
    // Esc cancels the active tab's work whose progress toast shows, unless
    // the user is in the middle of something Esc ends: the modal Insert mode,
    // a search field. Work for another tab is cancelled with the toast's
    // button only.
    interceptors_->add({[weak, window](const Keystroke &k) {
                            if (qobject_cast<QLineEdit *>(QApplication::focusWidget())) return false;
                            return weak && main_window_has_keys(window) && is_plain_escape(k)
                                   && weak->escape_cancels_work();
                        },
                        [weak](const Keystroke &) { if (weak) weak->cancel_shown_work(); }});
    // Modal keys come next. They belong to the main window only: a dialog's
    // text field or an open menu gets its keys whatever mode the tab is in.
    interceptors_->add({[weak, window](const Keystroke &k) {
                            // The editor's own search fields take typing in every mode.
                            if (qobject_cast<QLineEdit *>(QApplication::focusWidget())) return false;
                            // So do the preview's paging keys once the reader clicked into it.
                            if (window && QApplication::focusWidget() == window->preview()) return false;
                            return weak && main_window_has_keys(window) && weak->claims_modal_key(k);
                        },
                        [weak](const Keystroke &k) { if (weak) weak->intercept_modal_keys(k); }});
    // The tab shortcuts too: Ctrl+W in a save panel or the About window must
    // not close the tab behind it.
    interceptors_->add({[weak, window](const Keystroke &k) {
                            return weak && main_window_has_keys(window) && Workspace::is_tab_shortcut(k);
                        },
                        [weak](const Keystroke &k) { if (weak) weak->intercept_tab_shortcuts(k); }});
    qApp->installEventFilter(interceptors_);

    window_->show();
}

void LumenApp::enable_recovery(const QString &root) { recovery_root_ = root; }

void LumenApp::preserve_unsaved_work()
{
    if (recovery_) recovery_->write_now();
}

void LumenApp::create_actions()
{
    for (const ActionInfo &info : all_actions()) {
        auto *a = new QAction(window_);
        a->setObjectName(QString::fromLatin1(info.name));
        a->setMenuRole(QAction::NoRole);
        const ActionId id = info.id;
        if (info.global) {
            connect(a, &QAction::triggered, this, [this, id] { run_global_action(id); });
        } else if (id != ActionId::NoOp) {
            connect(a, &QAction::triggered, this, [this, id] { run_main_view_action(id); });
        }
        actions_[id] = a;
    }
    for (const KeyBinding &binding : key_bindings()) {
        const auto seq = parse_keystroke(QString::fromLatin1(binding.keystroke));
        if (!seq) qFatal("key binding \"%s\" does not parse", binding.keystroke);
        QAction *a = actions_[binding.action];
        a->setShortcuts(a->shortcuts() << *seq);
        // Window-level: the binding acts only while the main window is active.
        a->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(a);
    }
}

void LumenApp::install_menus()
{
    QMenuBar *bar = window_->menuBar();
    auto item = [this](QMenu *menu, ActionId id, const QString &title) {
        QAction *a = actions_[id];
        a->setText(title);
        menu->addAction(a);
    };
    QMenu *app_menu = bar->addMenu(QStringLiteral("Lumenpad"));
    item(app_menu, ActionId::About, QStringLiteral("About Lumenpad"));
    item(app_menu, ActionId::CheckForUpdates, QStringLiteral("Check for Updates\u2026"));
    app_menu->addSeparator();
    app_menu->addSeparator();
    item(app_menu, ActionId::Quit, QStringLiteral("Quit Lumenpad"));

    QMenu *file = bar->addMenu(QStringLiteral("File"));
    item(file, ActionId::NewFile, QStringLiteral("New"));
    item(file, ActionId::OpenFile, QStringLiteral("Open\u2026"));
    item(file, ActionId::CloseTab, QStringLiteral("Close Tab"));
    file->addSeparator();
    item(file, ActionId::SaveFile, QStringLiteral("Save"));
    item(file, ActionId::SaveFileAs, QStringLiteral("Save As\u2026"));
    file->addSeparator();
    item(file, ActionId::ExportPdf, QStringLiteral("Export as PDF\u2026"));
    item(file, ActionId::ExportHtml, QStringLiteral("Export as HTML\u2026"));

    // The standard editing commands act on whichever text widget has focus.
    QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
    const std::pair<const char *, const char *> standard[] = {
        {"Undo", "undo"}, {"Redo", "redo"}, {nullptr, nullptr}, {"Cut", "cut"}, {"Copy", "copy"},
        {"Paste", "paste"}, {nullptr, nullptr}, {"Select All", "selectAll"}};
    for (const auto &[title, slot] : standard) {
        if (!title) { edit->addSeparator(); continue; }
        QAction *a = edit->addAction(QString::fromLatin1(title));
        a->setObjectName(QStringLiteral("NoOp-%1").arg(QLatin1StringView(slot)));
        const char *s = slot;
        connect(a, &QAction::triggered, this, [this, s] { run_edit_command(s); });
    }
    edit->addSeparator();
    item(edit, ActionId::CopyPreview, QStringLiteral("Copy Preview"));

    QMenu *view = bar->addMenu(QStringLiteral("View"));
    item(view, ActionId::ToggleDarkMode, QStringLiteral("Toggle Dark Mode"));
    item(view, ActionId::TogglePreviewMode, QStringLiteral("Toggle Preview Mode"));
    item(view, ActionId::ToggleVimMode, QStringLiteral("Toggle Vim Mode"));
    add_spelling_items(view, *spelling_, window_);
    view->addSeparator();
    item(view, ActionId::GoToHeading, QStringLiteral("Go to Heading\u2026"));
    item(view, ActionId::ZoomIn, QStringLiteral("Zoom In"));
    item(view, ActionId::ZoomOut, QStringLiteral("Zoom Out"));
    item(view, ActionId::ZoomReset, QStringLiteral("Actual Size"));
}

void LumenApp::dispatch(ActionId id)
{
    if (QAction *a = action(id)) a->trigger();
}

void LumenApp::run_edit_command(const char *slot)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus) return;
    const QByteArray signature = QByteArray(slot) + "()";
    if (focus->metaObject()->indexOfSlot(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

void LumenApp::run_global_action(ActionId id)
{
    switch (id) {
    case ActionId::About: open_about_window(); break;
    case ActionId::CheckForUpdates: check_for_updates(QApplication::activeWindow()); break;
    default: break;
    }
}

void LumenApp::run_main_view_action(ActionId id)
{
    Workspace *w = workspace();
    if (!w || !main_window_takes_actions(window_)) return;
    switch (id) {
    case ActionId::Quit: w->quit_with_dirty_check(); break;
    case ActionId::NewFile: w->new_file(); break;
    case ActionId::OpenFile: w->open_file(); break;
    case ActionId::CloseTab: w->close_tab(w->active_tab()); break;
    case ActionId::SaveFile: w->save_file(); break;
    case ActionId::SaveFileAs: w->save_file_as(); break;
    case ActionId::ToggleDarkMode: w->toggle_dark_mode(); break;
    case ActionId::TogglePreviewMode: w->toggle_preview_mode(); break;
    case ActionId::ToggleVimMode: w->toggle_vim_mode(); break;
    case ActionId::GoToHeading: window_->go_to_heading(); break;
    case ActionId::ZoomIn: window_->zoom().step(1); break;
    case ActionId::ZoomOut: window_->zoom().step(-1); break;
    case ActionId::ZoomReset: window_->zoom().reset(); break;
    case ActionId::NextTab: w->next_tab(); break;
    case ActionId::PrevTab: w->prev_tab(); break;
    case ActionId::ExportPdf: exports_->export_pdf(*w); break;
    case ActionId::ExportHtml: exports_->export_html(*w); break;
    case ActionId::CopyPreview: exports_->copy_preview(*w); break;
    default:
        if (id >= ActionId::SwitchToTab1 && id <= ActionId::SwitchToTab9)
            w->switch_to_tab(int(id) - int(ActionId::SwitchToTab1) + 1);
        break;
    }
}

void LumenApp::quit()
{
    emit quit_requested();
    QCoreApplication::quit();
}

void LumenApp::bring_to_front()
{
    activate_for_launch(window_, {});
}

void LumenApp::on_launch_handed_over(const QStringList &documents, const QByteArray &activation_token)
{
    handle_open_urls(documents, queue_);
    // At once, not with the queue's next poll: the token is for now.
    activate_for_launch(window_, activation_token);
}

void LumenApp::apply_appearance(bool dark)
{
    set_kit_theme(dark);
    set_window_appearance(window_, dark);
}

bool LumenApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        auto *open = static_cast<QFileOpenEvent *>(event);
        const QString url = open->url().isLocalFile() ? open->url().toString(QUrl::FullyEncoded) : open->file();
        handle_open_urls({url}, queue_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumen
