#pragma once
// Where the texts of unsaved tabs are kept so that a crash does not take
// them: the records, their file format, and the store they go to. The store
// writes to disk off the UI thread; tests use an in-memory one.
#include "core/document_text.h"
#include "core/text_store.h"
#include "workspace/disk_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lumen {

struct RecoveryRecord {
    std::optional<QString> path; // nothing for an untitled tab
    TextSnapshot text;           // the tab's text as the editor holds it
    DocumentFormat format;
    // The file as the tab last read or wrote it, so that saving a recovered
    // tab still asks when the file changed on disk meanwhile.
    std::optional<DiskState> base;
};

QByteArray encode_recovery_record(const RecoveryRecord &record);
// Nothing when the bytes are not a whole record (cut off, another format).
std::optional<RecoveryRecord> decode_recovery_record(const QByteArray &bytes);
// The path a record's head (its first bytes, which need not be the whole
// record) names: an empty string for an untitled tab, nothing when the
// bytes hold no whole head.
std::optional<QString> recovery_record_path(const QByteArray &head);

class RecoveryStore {
public:
    virtual ~RecoveryStore() = default;
    // Both return without waiting for the disk; the work happens later, in
    // order, and for one name only the latest request counts.
    virtual void save(const QString &name, const RecoveryRecord &record) = 0;
    virtual void remove(const QString &name) = 0;
    // Waits until every request so far is done.
    virtual void flush() = 0;

    struct Orphan {
        QString name; // now this store's own
        RecoveryRecord record;
    };
    struct Taken {
        std::vector<Orphan> orphans;
        // Records that cannot be brought back, as the paths they were moved
        // aside to, so that later starts neither read nor report them again.
        QStringList too_large;  // larger than anything the editor opens
        QStringList unreadable; // damaged, cut off, or not a file
        // Records past what one start brings back, left for the next one.
        // The newest are brought back first; those that wait are older.
        int waiting = 0;
        QString waiting_in; // the folder of the newest that waits
        // The paths of the newest few that wait, empty for untitled ones.
        QStringList waiting_named;
    };
    // The records left by instances that are no longer running, taken over
    // by this one: no other instance can take them after this. May run on
    // any thread, but not beside another call of itself.
    virtual Taken take_orphans() = 0;
    // The normal end of the program: whatever of this instance is left
    // empty goes away.
    virtual void finish() = 0;

    // Told, on any thread, each time a record could not be kept (the folder
    // cannot be used, the disk is full...), with the reason in the user's
    // words. A record that could not be brought up to date is removed, so
    // that a crash never brings back text known to be stale. `report` must
    // be quick (post, don't work); nothing is reported once it is replaced.
    using ProblemReport = std::function<void(const QString &reason)>;
    virtual void on_problem(ProblemReport report) { (void)report; }
};

} // namespace lumen
