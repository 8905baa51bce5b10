#pragma once
// Opening documents into tabs. Every way a document arrives (the open panel,
// a drop, the command line, a hand-over from a second launch) ends in
// open_path(). A file is read and decoded off the UI thread, then handed to
// the tab's input in steps, so the window stays responsive while a large
// file goes in; until it is all in, the tab refuses edits and saves.
#include "core/open_url.h"
#include "workspace/document_file.h"
#include "workspace/feedback.h"
#include "workspace/services.h"
#include "workspace/tabs.h"
#include "workspace/task_slot.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace lumen {

// Where open_path() puts a document.
enum class OpenTarget {
    // A new tab at the end, made active; a document already open (or being
    // opened) in a tab activates that tab instead.
    NewTab,
    // The first tab, while it waits for the document named at launch: its
    // welcome text takes the document's place when that cannot be opened.
    LaunchTab,
};

class DocumentOpener : public QObject {
    Q_OBJECT
public:
    // While a panel or prompt is on screen, documents from outside wait and
    // are looked at again this often; it has the user's attention, and
    // opening a document would drop its task.
    static constexpr int BUSY_RETRY_MS = 200;

    struct Hooks {
        std::function<void()> notify;
        // Closes a tab at once, stopping whatever works for it.
        std::function<void(TabId)> close_now;
        // Once, when the documents queued at start-up have all been opened.
        std::function<void()> startup_documents_opened;
    };
    DocumentOpener(const Services &services, Tabs &tabs, TaskSlot &task, Feedback &feedback, Hooks hooks);
    ~DocumentOpener() override;

    // Takes the document named at launch into the first tab (or shows the
    // welcome text there), then opens whatever else arrives in `queue`, now
    // and whenever it tells of more.
    void start(OpenUrlQueue &queue);

    void open_path(const QString &path, OpenTarget target = OpenTarget::NewTab);
    // The open panel; the chosen file goes to open_path().
    void open_with_panel();
    // A document dropped onto the window: opened now, or, while one of our
    // panels or prompts is on screen, queued until it has gone, as documents
    // handed over by another launch are.
    void request_open(const OpenRequest &request);
    // Reads the file into the active tab at once, on this thread; false when
    // it cannot be read. For tools that want the text in before they go on.
    bool load_path(const QString &path);

    // Stops a load under way in `doc` (its callbacks go with it).
    void end_loading(TabDocument &doc);

    // Puts the tab's `content`, already in place, into its editor as a load
    // does. For a text that does not come from the tab's file (a recovered
    // one).
    void fill_in(TabId id);

private:
    // The open-failure toast, for a path that could not be read and for a
    // file URL of another machine.
    void report_failed_open(const QString &path, const QString &reason);
    void report_refused_open(const QString &url);

    void take_queued();
    void schedule_take(int ms);
    void open_request(const OpenRequest &request);
    void begin_loading(TabId id, const QString &path, TabId from, LoadFallback fallback);
    void show_welcome(TabDocument &doc);
    void on_file_read(TabId id, std::variant<LoadedDocument, ReadError> result);
    void cancel_loading(TabId id);
    // Runs `fn` from the event loop, once the current call has returned.
    void soon(std::function<void()> fn);

    const Services &services_;
    Tabs &tabs_;
    TaskSlot &task_;
    Feedback &feedback_;
    Hooks hooks_;
    OpenUrlQueue *queue_ = nullptr;
    // Callbacks of the queue's pick-ups and of reports that wait for the
    // event loop are bound to it.
    std::unique_ptr<QObject> context_;
    bool take_scheduled_ = false;
    bool startup_done_ = false;
};

} // namespace lumen
