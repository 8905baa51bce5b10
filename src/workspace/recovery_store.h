#pragma once
// Where the texts of unsaved tabs are kept so that a crash does not take
// them: the records, their file format, and the store they go to. The store
// writes to disk off the UI thread; tests use an in-memory one.
#include "core/document_text.h"
#include "workspace/disk_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumen {

struct RecoveryRecord {
    std::optional<QString> path; // nothing for an untitled tab
    QString text;                // the tab's text as the editor holds it
    DocumentFormat format;
    // The file as the tab last read or wrote it, so that saving a recovered
    // tab still asks when the file changed on disk meanwhile.
    std::optional<DiskState> base;
};

QByteArray encode_recovery_record(const RecoveryRecord &record);
// Nothing when the bytes are not a whole record (cut off, another format).
std::optional<RecoveryRecord> decode_recovery_record(const QByteArray &bytes);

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
    // The records left by instances that are no longer running, taken over
    // by this one: no other instance can take them after this.
    virtual std::vector<Orphan> take_orphans() = 0;
    // The records the last take_orphans() found but could not bring back
    // (too large to open), as the paths they were moved aside to, so that
    // later starts neither read nor report them again.
    virtual QStringList set_aside() const { return {}; }
    // The normal end of the program: whatever of this instance is left
    // empty goes away.
    virtual void finish() = 0;
};

} // namespace lumen
