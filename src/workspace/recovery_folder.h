#pragma once
// The recovery store on disk: $XDG_STATE_HOME/lumenpad/recovery/ (folder
// 0700, files 0600), one folder per running instance holding a lock file
// that the instance keeps locked while it lives. The kernel drops the lock
// when the process ends however it ends, so a folder whose lock can be taken
// belongs to an instance that is gone, and only one instance can take it.
// Files are written on the background service's disk lane, one at a time,
// each to a temporary file that is renamed over the old one, so a crash
// midway leaves the last whole record.
#include "core/background_service.h"
#include "workspace/document_file.h"
#include "workspace/recovery_store.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace lumen {

class RecoveryFolder : public RecoveryStore {
public:
    // `root` is the recovery folder; it is made on the first write. Records
    // are written on `background`'s disk lane (null: a service of this
    // folder's own), which must outlive the folder.
    explicit RecoveryFolder(QString root, Background *background = nullptr);
    // Writes what is still waiting first.
    ~RecoveryFolder() override;

    // $XDG_STATE_HOME/lumenpad/recovery, or ~/.local/state/lumenpad/recovery.
    static QString default_root();

    void save(const QString &name, const RecoveryRecord &record) override;
    void remove(const QString &name) override;
    void flush() override;
    Taken take_orphans() override;
    void finish() override;
    void on_problem(ProblemReport report) override;

    // The largest record brought back: one the open limit lets in, with
    // room for its head. A larger file was not written by us (or is
    // damaged); reading it whole could exhaust memory at every start.
    static constexpr qint64 MAX_RECORD_BYTES = MAX_DOCUMENT_BYTES + (qint64(64) << 10);
    // What a record set aside gets after its name.
    static constexpr const char *SET_ASIDE_SUFFIX = ".too-large";
    static constexpr const char *UNREADABLE_SUFFIX = ".unreadable";
    // The most records one start brings back: a pile of them (planted, or
    // left by many crashes) must not become thousands of tabs and a long
    // stall. The rest wait for the next start.
    // The newest records (by the time each was written) come first, so
    // the one just lost is never the one that waits.
    static constexpr int MAX_RESTORED = 30;
    // How many of those that wait are named in the notice.
    static constexpr qsizetype MAX_WAITING_NAMED = 5;
    // The most folders of instances that are gone one start looks in (the
    // ones written to last), each held locked while it does: thousands of
    // them would run out of file descriptors.
    static constexpr size_t MAX_INSTANCES_TAKEN = 64;

    // This instance's folder (empty until the first write).
    QString own_folder() const;

private:
    // Starts a drain of the queue on the disk lane, unless one runs.
    void schedule();
    void drain();
    bool ensure_own_folder();
    // Nothing when the root is usable, else why not.
    std::optional<QString> ensure_root();
    void report(const QString &reason);
    void write_record(const QString &name, const RecoveryRecord &record);
    void remove_record(const QString &name);

    const QString root_;
    mutable std::mutex folder_mutex_;
    QString own_;        // guarded by folder_mutex_
    int lock_fd_ = -1;   // guarded by folder_mutex_
    bool broken_ = false; // the root is not ours: recovery stays off
    QString broken_reason_; // guarded by folder_mutex_

    std::mutex mutex_;
    ProblemReport report_; // guarded by mutex_
    std::condition_variable idle_;
    // Name -> the record to write, or nothing to remove it. A record holds
    // a snapshot of the tab's text: it is encoded on the disk lane, and the
    // tab goes on taking edits meanwhile.
    std::map<QString, std::optional<RecoveryRecord>> queue_;
    bool draining_ = false; // a drain is scheduled or runs; guarded by mutex_
    int adopted_ = 0;
    Background *background_;
    std::unique_ptr<BackgroundService> own_background_;
};

} // namespace lumen
