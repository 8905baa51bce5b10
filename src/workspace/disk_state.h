#pragma once
// What a tab knows about its file as it last read or wrote it, so that a save
// can tell whether another program changed the file in the meantime.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace lumen {

struct DiskState {
    qint64 size = -1;
    qint64 mtime_ns = 0;
    // The inode's change time: unlike the modification time, no program can
    // set it back (`touch -d`, `cp -p` and rewrites in place all move it).
    qint64 ctime_ns = 0;
    quint64 device = 0;
    quint64 inode = 0;
    // SHA-256 of the file's bytes; empty when they are not known, which makes
    // every comparison report a change.
    QByteArray digest;
    // When this was taken (wall clock, ns): a file modified within the
    // timestamp granularity of that moment may change again without its
    // modification time moving.
    qint64 taken_ns = 0;
};

DiskState disk_state_of(const struct stat &info, const QByteArray &bytes);

enum class DiskChange {
    Unchanged, // the file holds what the tab last read or wrote
    Changed,   // another program wrote something else, or replaced the file
    Missing,   // no file is there any more, so a save overwrites no text
};

// Size, modification and change times first; the bytes themselves when those
// agree but cannot be trusted (a recent write, another inode) or when only the
// times moved.
DiskChange compare_with_disk(const QString &path, const DiskState &known);

} // namespace lumen
