#pragma once
// Keeps the text of every tab with unsaved edits in the recovery store, so
// that a crash or a kill loses nothing, and brings such texts back as tabs
// when the program starts again.
//
// A tab's record is written a short while after typing pauses (and at the
// latest every few seconds while typing goes on), and at once when the
// process is told to end. It goes away when the tab becomes clean, closes,
// or its edits are given up ("Don't Save"). A normal end leaves nothing.
#include "workspace/recovery_store.h"
#include "workspace/tab_document.h"

#include "workspace/document_file.h"

#include <QObject>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace lumen {

class Workspace;
class Timers;

class Recovery : public QObject {
    Q_OBJECT
public:
    static constexpr int PAUSE_MS = 1000;     // quiet time after the last edit
    static constexpr int MAX_DELAY_MS = 2000; // while edits keep coming
    // The warning that unsaved work is not protected stays up longer than a
    // toast for a finished task: it is about what the user does next.
    static constexpr int WARNING_HOLD_MS = 8000;
    // Larger recovered texts go into their editors in steps.
    static constexpr qsizetype FILL_AT_ONCE = 256 * 1024;

    Recovery(Workspace &workspace, RecoveryStore &store, Timers &timers);
    ~Recovery() override;

    // Brings back the texts of instances that are gone, as dirty tabs after
    // the open ones; says how many with a toast, and what was left and
    // where. Runs once the documents given at start-up are open; the records
    // are read off the UI thread, and large texts go in as large files do.
    void restore();
    // Writes every unsaved tab now and waits for it: the process is ending.
    void write_now();
    // The normal end: records of tabs without unsaved edits go, and what is
    // left of this instance in the store is cleared away.
    void finish();

private:
    struct Entry {
        QString name;
        quint64 seen_revision = 0;
        TextSnapshot seen_saved; // the saved text as last seen
        bool stored = false;
        quint64 stored_revision = 0;
        bool discarded = false;
    };

    void adopt(RecoveryStore::Taken taken, std::vector<std::optional<LoadedDocument>> files);
    void on_changed();
    void warn_unprotected(const QString &reason);
    void write_pending();
    void schedule();
    bool wants_record(const TabDocument &doc, const Entry &entry) const;

    Workspace &workspace_;
    RecoveryStore &store_;
    Timers &timers_;
    std::map<TabId, Entry> entries_;
    std::unique_ptr<QObject> pause_timer_;
    std::unique_ptr<QObject> max_timer_;
    bool restored_ = false;
    // The take-over of records, off the UI thread. Not started yet when the
    // recovery ends, it is dropped; under way, it is waited for.
    struct Taking {
        std::mutex mutex;
        std::condition_variable done;
        enum { Queued, Running, Done, Dropped } state = Queued;
    };
    void settle_taking();
    std::shared_ptr<Taking> taking_;
    bool warned_ = false; // the user was told that records cannot be kept
};

} // namespace lumen
