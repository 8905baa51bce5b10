#pragma once
// Start-up: the set-up sequence that wires services, actions, menus, the main
// window with its workspace, and the keystroke interceptors.
#include "app/actions.h"
#include "core/open_url.h"
#include "editor/editor_input.h"
#include "editor/smart_typing.h"
#include "editor/spelling.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_timers.h"
#include "platform/thread_priority.h"
#include "view/main_window.h"
#include "core/background_service.h"
#include "workspace/services.h"

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

class QAction;

namespace lumen {

class ExportActions;
class MisspellingSearch;
class MainWindow;
class Workspace;
class KeyInterceptors;
class Recovery;
class RecoveryFolder;

class LumenApp : public QObject, public AppHost {
    Q_OBJECT
public:
    // `queue` is where documents from outside wait (tests pass their own).
    explicit LumenApp(OpenUrlQueue &queue = OPEN_URL_QUEUE(), QObject *parent = nullptr);
    ~LumenApp() override;

    // Keeps unsaved tabs in this recovery folder and restores those of
    // instances that are gone; call before setup(). Off unless called.
    void enable_recovery(const QString &root);
    // Runs the set-up sequence and shows the main window.
    void setup();
    // The process is told to end: unsaved tabs are written for the next start.
    void preserve_unsaved_work();

    MainWindow *main_window() const { return window_; }
    Workspace *workspace() const;
    QAction *action(ActionId id) const;
    void dispatch(ActionId id);

    // A second launch's documents and its launcher's activation token: the
    // documents join the queue and the window comes forward.
    void on_launch_handed_over(const QStringList &documents, const QByteArray &activation_token);

    // AppHost
    void quit() override;
    void bring_to_front() override;
    void apply_appearance(bool dark) override;

    // Replaceable services, for tests that answer dialogs themselves.
    void set_dialogs(Dialogs *dialogs) { dialogs_override_ = dialogs; }
    void set_timers(Timers *timers) { timers_override_ = timers; }
    void set_background(Background *background) { background_override_ = background; }
    // The dictionary, for tests that stand in their own (before setup()).
    void set_speller(std::unique_ptr<Speller> speller) { speller_override_ = std::move(speller); }
    Spelling *spelling() const { return spelling_.get(); }
    MisspellingSearch *misspelling_search() const { return misspellings_.get(); }

signals:
    void quit_requested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The latest the dictionaries wait for a first frame.
    static constexpr int SPELLER_LATEST_MS = 500;

    void load_speller();
    void create_actions();
    void install_menus();
    void run_main_view_action(ActionId id);
    void run_global_action(ActionId id);
    void run_edit_command(const char *slot);

    OpenUrlQueue &queue_;
    EditorInputFactory inputs_;
    std::unique_ptr<Speller> speller_override_;
    std::unique_ptr<Spelling> spelling_;
    std::unique_ptr<SmartPunctuation> smart_;
    // Before the dictionary goes: a walk still running reads it.
    std::unique_ptr<MisspellingSearch> misspellings_;
    QtDialogs dialogs_;
    QtTimers timers_;
    // Destroyed before the export actions (children, freed after members), so
    // no late result reaches a clipboard or renderer that is gone; after the
    // window and the recovery folder, whose jobs it runs.
    BackgroundService background_{lower_thread_priority};
    Dialogs *dialogs_override_ = nullptr;
    Timers *timers_override_ = nullptr;
    Background *background_override_ = nullptr;
    QPointer<MainWindow> window_;
    KeyInterceptors *interceptors_ = nullptr;
    ExportActions *exports_ = nullptr;
    std::map<ActionId, QAction *> actions_;
    QString recovery_root_;
    std::unique_ptr<RecoveryFolder> recovery_store_;
    std::unique_ptr<Recovery> recovery_;
};

} // namespace lumen
