#include "workspace/disk_state.h"
#include "core/paths.h"

#include "workspace/document_file.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <cerrno>

namespace lumen {

namespace {

// Linux stamps files from a coarse clock (a few ms), and some file systems
// keep whole seconds or two; within that window a second write of the same
// size can leave size and time as they were.
constexpr qint64 TIMESTAMP_DOUBT_NS = 2'000'000'000;

qint64 ns_of(const struct timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }
qint64 mtime_ns(const struct stat &info) { return ns_of(info.st_mtim); }
qint64 ctime_ns(const struct stat &info) { return ns_of(info.st_ctim); }

QByteArray digest_of(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

DiskState disk_state_of(const struct stat &info, const QByteArray &bytes)
{
    DiskState state;
    state.size = info.st_size;
    state.mtime_ns = mtime_ns(info);
    state.ctime_ns = ctime_ns(info);
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.digest = digest_of(bytes);
    state.taken_ns = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    return state;
}

DiskChange compare_with_disk(const QString &path, const DiskState &known)
{
    struct stat info{};
    if (::stat(path_to_bytes(path).constData(), &info) != 0)
        return errno == ENOENT ? DiskChange::Missing : DiskChange::Changed;
    // A folder or a pipe in its place holds no text to lose; the write
    // itself refuses it with its own reason.
    if (!S_ISREG(info.st_mode)) return DiskChange::Missing;
    if (info.st_size != known.size || known.digest.isEmpty()) return DiskChange::Changed;
    const bool trusted = mtime_ns(info) == known.mtime_ns && ctime_ns(info) == known.ctime_ns
                         && info.st_dev == known.device
                         && info.st_ino == known.inode && known.mtime_ns < known.taken_ns - TIMESTAMP_DOUBT_NS;
    if (trusted) return DiskChange::Unchanged;
    // Reading goes through the same checks as opening: a file swapped for a
    // pipe in the meantime cannot block the save.
    auto result = read_document_bytes(path);
    if (auto *bytes = std::get_if<QByteArray>(&result))
        return digest_of(*bytes) == known.digest ? DiskChange::Unchanged : DiskChange::Changed;
    return DiskChange::Changed;
}

} // namespace lumen
