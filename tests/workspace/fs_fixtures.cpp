/*
 * Prepares fixture files and file-system faults for tests, each fault being an object that sets it
 * up in its constructor and undoes it in its destructor. ReadOnly and SmallDisk may be refused by
 * the machine, so callers must check ok() and can report why_not(). FileSizeLimit and write_file()
 * end the process instead when they fail. Mounting and unmounting go through run(), which waits
 * for the command.
 */
#include "fs_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <unistd.h>

namespace lumen::test {

namespace {
// Gives the exit code, or −1 when the program does not start, crashes or takes more than 10
// seconds, so callers need only compare with 0.
int run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(10000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

void write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

bool running_as_root() { return ::geteuid() == 0; }

ReadOnly::ReadOnly(const QString &path) : path_(path)
{
    if (!running_as_root()) {
        // A value of 0 or more also tells the destructor that there is a mode to restore.
        old_mode_ = int(QFile::permissions(path));
        QFile::Permissions read_only = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        // Without the execute bits a folder could not be entered, and reading inside it would fail
        // too.
        if (QFileInfo(path).isDir())
            read_only |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        ok_ = QFile::setPermissions(path, read_only);
        if (!ok_) why_not_ = QStringLiteral("cannot change the mode of %1").arg(path);
        return;
    }
    if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path}) != 0) {
        why_not_ = QStringLiteral("running as root, and a bind mount (needed because root ignores "
                                  "mode bits) is not permitted here");
        return;
    }
    // Set before the remount, so the destructor removes the bind mount even if making it read-only
    // fails.
    mounted_ = true;
    ok_ = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path}) == 0;
    if (!ok_) why_not_ = QStringLiteral("running as root, and a read-only remount is not permitted here");
}

ReadOnly::~ReadOnly()
{
    if (mounted_ && run(QStringLiteral("umount"), {path_}) != 0)
        qWarning("could not unmount %s", qPrintable(path_));
    if (old_mode_ >= 0) QFile::setPermissions(path_, QFile::Permissions(old_mode_));
}

SmallDisk::SmallDisk(const QString &dir, int kib) : dir_(dir)
{
    if (!running_as_root()) {
        why_not_ = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    ok_ = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                        QStringLiteral("size=%1k").arg(kib), QStringLiteral("tmpfs"), dir})
          == 0;
    if (!ok_) why_not_ = QStringLiteral("mounting a tmpfs is not permitted here");
}

SmallDisk::~SmallDisk()
{
    if (ok_ && run(QStringLiteral("umount"), {dir_}) != 0) qWarning("could not unmount %s", qPrintable(dir_));
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Without this the kernel ends the process instead of failing the write.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without root.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) qFatal("cannot set a file-size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes back first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
}

} // namespace lumen::test
