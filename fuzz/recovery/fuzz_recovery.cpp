// Recovery records as a crash may leave them: arbitrary bytes read as one
// record, and the same bytes cut into several files of a dead instance's
// folder, scanned as a start-up scans them. A record read survives writing
// again unchanged; the scan brings back exactly the files that read as
// records and leaves the rest where they were.
#include "fuzz_check.h"
#include "workspace/recovery_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>

#include <sys/file.h>
#include <sys/stat.h>

using namespace lumen;

namespace {

bool same(const RecoveryRecord &a, const RecoveryRecord &b)
{
    if (a.path != b.path || a.text != b.text || !(a.format == b.format) || a.base.has_value() != b.base.has_value())
        return false;
    if (!a.base) return true;
    const DiskState &x = *a.base, &y = *b.base;
    return x.size == y.size && x.mtime_ns == y.mtime_ns && x.ctime_ns == y.ctime_ns && x.device == y.device
        && x.inode == y.inode && x.digest == y.digest && x.taken_ns == y.taken_ns;
}

void check_round_trip(const RecoveryRecord &record)
{
    const auto again = decode_recovery_record(encode_recovery_record(record));
    FUZZ_CHECK(again && same(*again, record));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray whole(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto record = decode_recovery_record(whole)) check_round_trip(*record);

    // A folder scan costs file system calls: only now and then, on short inputs.
    if (size > 4096 || size == 0 || data[0] % 8 != 0) return 0;
    static QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/recovery");
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/dead"));
    ::chmod(QFile::encodeName(root).constData(), 0700);
    QFile(root + QStringLiteral("/dead/lock")).open(QIODevice::WriteOnly);
    FuzzedDataProvider in(data + 1, size - 1);
    std::vector<std::optional<RecoveryRecord>> files;
    while (in.remaining_bytes() > 0 && files.size() < 8) {
        const std::string bytes = in.ConsumeRandomLengthString(1024);
        QFile f(root + QStringLiteral("/dead/%1.lpr").arg(files.size()));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), qint64(bytes.size()));
        files.push_back(decode_recovery_record(QByteArray(bytes.data(), qsizetype(bytes.size()))));
    }
    RecoveryFolder folder(root);
    const RecoveryStore::Taken taken = folder.take_orphans();
    const std::vector<RecoveryStore::Orphan> &orphans = taken.orphans;
    size_t next = 0;
    for (const auto &file : files) {
        if (!file) continue;
        FUZZ_CHECK(next < orphans.size() && same(orphans[next].record, *file));
        check_round_trip(orphans[next].record);
        ++next;
    }
    FUZZ_CHECK(next == orphans.size());
    // What did not read as a record is moved aside, once: no later start
    // reads it again.
    const auto left = QDir(root + QStringLiteral("/dead")).entryList({QStringLiteral("*.lpr")}, QDir::Files);
    FUZZ_CHECK(left.isEmpty());
    FUZZ_CHECK(size_t(taken.unreadable.size()) == files.size() - orphans.size());
    folder.finish();
    return 0;
}
