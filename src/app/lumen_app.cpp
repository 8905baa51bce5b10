#include "app/lumen_app.h"

#include "app/about/about_view.h"
#include "app/activation.h"
#include "app/appearance.h"
#include "app/format_menu.h"
#include "app/help/help_windows.h"
#include "app/key_interceptor.h"
#include "app/pandoc_menu.h"
#include "app/paste_menu.h"
#include "app/spelling_menu.h"
#include "app/writing_menu.h"
#include "editor/editor_view.h"
#include "editor/misspelling_search.h"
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
#include <QClipboard>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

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
    return k.key == u"escape" && !k.ctrl && !k.meta && !k.alt && !k.shift;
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

    // Enchant opens its dictionaries just after the first frame (see
    // eventFilter): it took a third of the time to it.
    spelling_ = std::make_unique<Spelling>(std::move(speller_override_));
    inputs_.set_spelling(spelling_.get());
    smart_ = std::make_unique<SmartPunctuation>(spelling_.get());
    inputs_.set_smart_punctuation(smart_.get());
    misspellings_ = std::make_unique<MisspellingSearch>(*spelling_, &background_);
    inputs_.set_misspelling_search(misspellings_.get());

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
    connect(spelling_.get(), &Spelling::not_added, this, [this](const QString &word) {
        if (Workspace *w = workspace())
            w->show_toast(tr("Could not add \u201C%1\u201D to the dictionary: the personal word list could not be "
                             "written. It is ignored until Lumenpad quits.")
                              .arg(word),
                          Workspace::TOAST_LONG_HOLD_MS, ToastKind::Failure);
    });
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
                                   && weak->escape_cancels_progress();
                        },
                        [weak](const Keystroke &) { if (weak) weak->cancel_shown_progress(); }});
    // Modal keys come next. They belong to the main window only: a dialog's
    // text field or an open menu gets its keys whatever mode the tab is in.
    interceptors_->add({[weak, window](const Keystroke &k) {
                            // The editor's own search fields take typing in every mode.
                            if (qobject_cast<QLineEdit *>(QApplication::focusWidget())) return false;
                            // So do the preview's paging keys once the reader clicked into it.
                            if (window && QApplication::focusWidget() == window->preview()) return false;
                            return weak && main_window_has_keys(window) && weak->claims_vim_key(k);
                        },
                        [weak](const Keystroke &k) { if (weak) weak->intercept_vim_keys(k); }});
    // The tab shortcuts too: Ctrl+W in a save panel or the About window must
    // not close the tab behind it.
    interceptors_->add({[weak, window](const Keystroke &k) {
                            return weak && main_window_has_keys(window) && Workspace::is_tab_shortcut(k);
                        },
                        [weak](const Keystroke &k) { if (weak) weak->intercept_tab_shortcuts(k); }});
    qApp->installEventFilter(interceptors_);

    window_->show();
    // Should no frame come (a window that is never exposed), the dictionaries
    // come all the same.
    if (!spelling_->ready()) QTimer::singleShot(SPELLER_LATEST_MS, this, &LumenApp::load_speller);
}

void LumenApp::load_speller()
{
    if (!spelling_ || spelling_->ready()) return;
    spelling_->set_speller(std::make_unique<EnchantSpeller>());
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
    item(app_menu, ActionId::About, tr("About Lumenpad"));
    item(app_menu, ActionId::CheckForUpdates, tr("Check for Updates…"));
    app_menu->addSeparator();
    app_menu->addSeparator();
    item(app_menu, ActionId::Quit, tr("Quit Lumenpad"));

    QMenu *file = bar->addMenu(tr("File"));
    item(file, ActionId::NewFile, tr("New"));
    item(file, ActionId::OpenFile, tr("Open…"));
    item(file, ActionId::CloseTab, tr("Close Tab"));
    file->addSeparator();
    item(file, ActionId::SaveFile, tr("Save"));
    item(file, ActionId::SaveFileAs, tr("Save As…"));
    file->addSeparator();
    item(file, ActionId::ExportPdf, tr("Export as PDF…"));
    item(file, ActionId::ExportHtml, tr("Export as HTML…"));
    add_pandoc_export_items(file, [this](PandocFormat format) {
        Workspace *w = workspace();
        if (w && exports_ && main_window_takes_actions(window_)) exports_->export_with_pandoc(*w, format);
    });

    // The standard editing commands act on whichever text widget has focus.
    QMenu *edit = bar->addMenu(tr("Edit"));
    for (const EditCommand &command : edit_commands()) {
        QAction *a = edit->addAction(QCoreApplication::translate("EditMenu", command.title));
        a->setObjectName(QStringLiteral("NoOp-%1").arg(QLatin1StringView(command.slot)));
        // Shown in the menu and live where nothing focused takes the key
        // itself (text fields and the preview do).
        a->setShortcuts(command.key);
        a->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(a);
        const char *s = command.slot;
        connect(a, &QAction::triggered, this, [this, s] { run_edit_command(s); });
        if (command.separator_after) edit->addSeparator();
    }
    add_paste_as_markdown_item(edit, window_, [this] { run_edit_command("paste_as_markdown"); });
    edit->addSeparator();
    item(edit, ActionId::Find, tr("Find…"));
    item(edit, ActionId::Replace, tr("Replace…"));
    item(edit, ActionId::FindNext, tr("Find Next"));
    item(edit, ActionId::FindPrevious, tr("Find Previous"));
    edit->addSeparator();
    // For the session, off at start; every editor types through it.
    item(edit, ActionId::ToggleSmartPunctuation, tr("Smart Punctuation"));
    actions_[ActionId::ToggleSmartPunctuation]->setCheckable(true);
    connect(actions_[ActionId::ToggleSmartPunctuation], &QAction::toggled, smart_.get(), &SmartPunctuation::set_enabled);
    item(edit, ActionId::NextMisspelling, tr("Next Misspelling"));
    item(edit, ActionId::CopyPreview, tr("Copy Preview"));

    add_format_menu(bar, [this](ActionId id) { return actions_[id]; });

    QMenu *view = bar->addMenu(tr("View"));
    item(view, ActionId::ToggleDarkMode, tr("Toggle Dark Mode"));
    item(view, ActionId::TogglePreviewMode, tr("Toggle Preview Mode"));
    item(view, ActionId::ToggleVimMode, tr("Toggle Vim Mode"));
    add_spelling_items(view, *spelling_, window_);
    view->addSeparator();
    item(view, ActionId::GoToHeading, tr("Go to Heading…"));
    item(view, ActionId::ZoomIn, tr("Zoom In"));
    item(view, ActionId::ZoomOut, tr("Zoom Out"));
    item(view, ActionId::ZoomReset, tr("Actual Size"));
    add_writing_items(view, window_->writing_modes(), window_);

    add_help_menu(bar, actions_[ActionId::KeyboardShortcuts], actions_[ActionId::MarkdownReference]);

    // The toolbar's buttons run the same commands: their tips name them and their keys.
    auto tip = [this](ActionId id) {
        const QAction *a = actions_[id];
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        return keys.isEmpty() ? a->text() : tr("%1 (%2)").arg(a->text(), keys);
    };
    window_->theme_button()->setToolTip(tip(ActionId::ToggleDarkMode));
    window_->copy_button()->setToolTip(tip(ActionId::CopyPreview));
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
    case ActionId::KeyboardShortcuts: if (window_) open_shortcuts_window(window_); break;
    case ActionId::MarkdownReference: if (window_) open_markdown_reference(window_); break;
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
    case ActionId::NextMisspelling:
        if (EditorView *view = editor_view_of(*w->active_document().input))
            view->next_misspelling(w->active_document().content);
        break;
    case ActionId::Find: case ActionId::Replace: case ActionId::FindNext: case ActionId::FindPrevious:
        if (EditorView *view = editor_view_of(*w->active_document().input)) {
            if (id == ActionId::Find || id == ActionId::Replace) view->open_search(id == ActionId::Replace);
            else view->find_again(id == ActionId::FindPrevious);
        }
        break;
    default:
        if (const auto format = format_of(id)) {
            w->format(*format, QGuiApplication::clipboard()->text());
            break;
        }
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
    // At once, not when the workspace next takes from the queue: the token is for now.
    activate_for_launch(window_, activation_token);
}

void LumenApp::apply_appearance(bool dark)
{
    set_kit_theme(dark);
    set_window_appearance(window_, dark);
}

bool LumenApp::eventFilter(QObject *watched, QEvent *event)
{
    // Queued behind the frame being painted now, so it is on screen first.
    if (event->type() == QEvent::Paint && watched == window_.data() && spelling_ && !spelling_->ready())
        QMetaObject::invokeMethod(this, &LumenApp::load_speller, Qt::QueuedConnection);
    if (event->type() == QEvent::FileOpen) {
        auto *open = static_cast<QFileOpenEvent *>(event);
        const QString url = open->url().isLocalFile() ? open->url().toString(QUrl::FullyEncoded) : open->file();
        handle_open_urls({url}, queue_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumen
