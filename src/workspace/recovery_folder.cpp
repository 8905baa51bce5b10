#include "workspace/recovery_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <variant>
#include <cerrno>
#include <cstring>
#include <optional>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumen {

namespace {

const QByteArray LOCK_NAME("lock");
const QString SUFFIX = QStringLiteral(".lpr");

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

bool write_whole(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

qint64 nanoseconds(const timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// How much of a record is read to name the document it holds.
constexpr qint64 RECORD_HEAD_BYTES = 16 << 10;

// Up to `limit` bytes from the start of a regular file.
std::optional<QByteArray> read_head(int dir_fd, const char *name, qint64 limit)
{
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    std::optional<QByteArray> out;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        QByteArray bytes(qsizetype(std::min<qint64>(limit, info.st_size)), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
        bytes.truncate(done);
        out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

enum class ReadFailure { Unreadable, TooLarge };

// The whole regular file, when it is at most `limit` bytes.
std::variant<QByteArray, ReadFailure> read_whole(int dir_fd, const char *name, qint64 limit)
{
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReadFailure::Unreadable;
    struct stat info{};
    QByteArray bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && info.st_size > limit) {
        ::close(fd);
        return ReadFailure::TooLarge;
    }
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            done += std::max<ssize_t>(n, 0);
        }
    }
    ::close(fd);
    if (!ok) return ReadFailure::Unreadable;
    return bytes;
}

QString errno_text(int error) { return QString::fromLocal8Bit(::strerror(error)); }

// A folder this user alone may enter; made when missing. Nothing when it is
// one, else why it cannot be.
std::optional<QString> private_folder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return errno_text(errno);
    struct stat info{};
    if (::lstat(path.constData(), &info) != 0) return errno_text(errno);
    // Never followed: a link could send the records anywhere.
    if (S_ISLNK(info.st_mode)) return QCoreApplication::translate("lumen::RecoveryFolder", "it is a link");
    if (!S_ISDIR(info.st_mode)) return QCoreApplication::translate("lumen::RecoveryFolder", "it is not a folder");
    if (info.st_uid != ::geteuid()) return QCoreApplication::translate("lumen::RecoveryFolder", "it belongs to another user");
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return errno_text(errno);
    return std::nullopt;
}

} // namespace

RecoveryFolder::RecoveryFolder(QString root, Background *background)
    : root_(std::move(root)), background_(background)
{
    if (!background_) {
        own_background_ = std::make_unique<BackgroundService>();
        background_ = own_background_.get();
    }
}

RecoveryFolder::~RecoveryFolder()
{
    flush();
    std::lock_guard lock(folder_mutex_);
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

QString RecoveryFolder::default_root()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative values are to be ignored, as the base-directory rules say.
    if (state.isEmpty() || !state.startsWith(u'/')) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/lumenpad/recovery");
}

QString RecoveryFolder::own_folder() const
{
    std::lock_guard lock(folder_mutex_);
    return own_;
}

void RecoveryFolder::on_problem(ProblemReport report)
{
    std::lock_guard lock(mutex_);
    report_ = std::move(report);
}

void RecoveryFolder::report(const QString &reason)
{
    // Called under the lock, so that once on_problem(nullptr) returns no
    // report reaches whoever listened.
    std::lock_guard lock(mutex_);
    if (report_) report_(reason);
}

std::optional<QString> RecoveryFolder::ensure_root()
{
    // The parents are made as a plain mkdir -p would; the last two are private.
    const QString parent = QFileInfo(root_).path();
    const QString grandparent = QFileInfo(parent).path();
    if (!QDir().mkpath(grandparent))
        return QCoreApplication::translate("lumen::RecoveryFolder", "%1 cannot be made").arg(grandparent);
    for (const QString &folder : {parent, root_})
        if (const auto why = private_folder(encoded(folder))) return QStringLiteral("%1: %2").arg(folder, *why);
    return std::nullopt;
}

bool RecoveryFolder::ensure_own_folder()
{
    std::lock_guard lock(folder_mutex_);
    if (!own_.isEmpty()) return true;
    if (!broken_) {
        if (const auto why = ensure_root()) {
            broken_ = true;
            broken_reason_ = *why;
        }
    }
    if (broken_) {
        report(broken_reason_);
        return false;
    }
    // Made under a hidden name and locked before it gets its real one, so no
    // other instance ever sees it unlocked.
    const QString name = QStringLiteral("%1-%2").arg(::getpid()).arg(QRandomGenerator::global()->generate64(), 0, 16);
    const QByteArray temp = encoded(root_ + QStringLiteral("/.new-") + name);
    const QByteArray final_name = encoded(root_ + u'/' + name);
    if (::mkdir(temp.constData(), 0700) != 0) {
        report(QStringLiteral("%1: %2").arg(root_, errno_text(errno)));
        return false;
    }
    const int fd = ::open((temp + '/' + LOCK_NAME).constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(temp.constData(), final_name.constData()) != 0) {
        report(QStringLiteral("%1: %2").arg(root_, errno_text(errno)));
        if (fd >= 0) ::close(fd);
        ::unlink((temp + '/' + LOCK_NAME).constData());
        ::rmdir(temp.constData());
        return false;
    }
    lock_fd_ = fd;
    own_ = root_ + u'/' + name;
    return true;
}

void RecoveryFolder::save(const QString &name, const RecoveryRecord &record)
{
    {
        std::lock_guard lock(mutex_);
        queue_[name] = record;
    }
    schedule();
}

void RecoveryFolder::remove(const QString &name)
{
    {
        std::lock_guard lock(mutex_);
        queue_[name] = std::nullopt;
    }
    schedule();
}

void RecoveryFolder::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !draining_; });
}

void RecoveryFolder::schedule()
{
    {
        std::lock_guard lock(mutex_);
        if (draining_ || queue_.empty()) return;
        draining_ = true;
    }
    background_->run(
        [this]() -> Background::Continuation {
            drain();
            return {};
        },
        {Lane::Disk, Priority::Soon, nullptr});
}

void RecoveryFolder::drain()
{
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        auto node = queue_.extract(queue_.begin());
        lock.unlock();
        if (node.mapped()) write_record(node.key(), *node.mapped());
        else remove_record(node.key());
        node = {};
        lock.lock();
    }
    draining_ = false;
    idle_.notify_all();
}

void RecoveryFolder::write_record(const QString &name, const RecoveryRecord &record)
{
    if (!ensure_own_folder()) return;
    // Encoded here, off the UI thread: the record holds a snapshot, which
    // the tab's edits meanwhile leave as it was.
    const QByteArray bytes = encode_recovery_record(record);
    const QString folder = own_folder();
    const QByteArray target = encoded(folder + u'/' + name + SUFFIX);
    const QByteArray temp = encoded(folder + QStringLiteral("/.") + name + QStringLiteral(".tmp"));
    const int fd = ::open(temp.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && write_whole(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (fd >= 0) ::close(fd);
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return;
    ::unlink(temp.constData());
    // The record on disk no longer holds the tab's text: after a crash it
    // would bring back edits the user has since changed, as if they were
    // the latest. None is better than a wrong one.
    ::unlink(target.constData());
    report(QStringLiteral("%1: %2").arg(folder, errno_text(error == 0 ? EIO : error)));
}

void RecoveryFolder::remove_record(const QString &name)
{
    const QString folder = own_folder();
    if (!folder.isEmpty()) ::unlink(encoded(folder + u'/' + name + SUFFIX).constData());
}

RecoveryStore::Taken RecoveryFolder::take_orphans()
{
    Taken taken;
    std::vector<Orphan> &orphans = taken.orphans;
    struct stat root_info{};
    if (::lstat(encoded(root_).constData(), &root_info) != 0 || !S_ISDIR(root_info.st_mode)
        || root_info.st_uid != ::geteuid() || (root_info.st_mode & 077) != 0)
        return taken; // missing, or not this user's alone: nothing to take
    const QString own = own_folder();

    // The folders written to last first: a record written renames into its
    // folder, so the newest records are in them.
    struct Instance {
        QString folder;
        qint64 changed_ns = 0;
        int dir_fd = -1;
        int lock = -1;
        bool all_taken = true;
    };
    std::vector<Instance> instances;
    for (const QString &name : QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Instance instance{root_ + u'/' + name};
        if (instance.folder == own) continue;
        struct stat info{};
        if (::lstat(encoded(instance.folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
        instance.changed_ns = nanoseconds(info.st_mtim);
        instances.push_back(std::move(instance));
    }
    std::stable_sort(instances.begin(), instances.end(),
                     [](const Instance &a, const Instance &b) { return a.changed_ns > b.changed_ns; });
    if (instances.size() > MAX_INSTANCES_TAKEN) instances.resize(MAX_INSTANCES_TAKEN);

    // Every record of the instances that are gone, newest first by the time
    // it was written, so that the limit below keeps what was lost last.
    struct Candidate {
        size_t instance;
        QString file;
        qint64 written_ns;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < instances.size(); ++i) {
        Instance &instance = instances[i];
        instance.dir_fd = ::open(encoded(instance.folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (instance.dir_fd < 0) continue;
        instance.lock = ::openat(instance.dir_fd, LOCK_NAME.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        struct stat lock_info{};
        // Held: its instance still runs. Unlinked: another instance took it.
        if (instance.lock < 0 || ::flock(instance.lock, LOCK_EX | LOCK_NB) != 0
            || ::fstat(instance.lock, &lock_info) != 0 || lock_info.st_nlink == 0) {
            if (instance.lock >= 0) ::close(instance.lock);
            ::close(instance.dir_fd);
            instance.lock = instance.dir_fd = -1;
            continue;
        }
        for (const QString &file : QDir(instance.folder).entryList({u'*' + SUFFIX}, QDir::Files, QDir::Name)) {
            struct stat info{};
            const bool known = ::fstatat(instance.dir_fd, encoded(file).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
            candidates.push_back({i, file, known ? nanoseconds(info.st_mtim) : 0});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.written_ns > b.written_ns; });

    struct Chosen {
        const Candidate *candidate;
        RecoveryRecord record;
    };
    std::vector<Chosen> chosen;
    for (const Candidate &candidate : candidates) {
        Instance &instance = instances[candidate.instance];
        const QString &file = candidate.file;
        const int dir_fd = instance.dir_fd;
        // The folder keeps what is moved aside, for the user to look at.
        const auto move_aside = [&](const char *suffix, QStringList &list) {
            const QString aside = file + QLatin1String(suffix);
            if (::renameat(dir_fd, encoded(file).constData(), dir_fd, encoded(aside).constData()) == 0)
                list.append(instance.folder + u'/' + aside);
            instance.all_taken = false;
        };
        if (int(chosen.size()) >= MAX_RESTORED) {
            if (!taken.waiting++) taken.waiting_in = instance.folder;
            // Named from their heads only: the rest of them may be large.
            if (taken.waiting_named.size() < MAX_WAITING_NAMED) {
                const auto head = read_head(dir_fd, encoded(file).constData(), RECORD_HEAD_BYTES);
                if (const auto path = head ? recovery_record_path(*head) : std::nullopt) taken.waiting_named.append(*path);
            }
            instance.all_taken = false;
            continue;
        }
        const auto read = read_whole(dir_fd, encoded(file).constData(), MAX_RECORD_BYTES);
        if (const auto *failure = std::get_if<ReadFailure>(&read); failure && *failure == ReadFailure::TooLarge) {
            move_aside(SET_ASIDE_SUFFIX, taken.too_large);
            continue;
        }
        const auto *bytes = std::get_if<QByteArray>(&read);
        auto record = bytes ? decode_recovery_record(*bytes) : std::nullopt;
        if (!record) {
            // Read again at every start, it would never come back anyway.
            move_aside(UNREADABLE_SUFFIX, taken.unreadable);
            continue;
        }
        chosen.push_back({&candidate, std::move(*record)});
    }
    // Brought back as their tabs stood: an instance's records are named in
    // the order its tabs were made.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Chosen &a, const Chosen &b) {
        return a.candidate->instance != b.candidate->instance ? a.candidate->instance < b.candidate->instance
                                                              : a.candidate->file < b.candidate->file;
    });
    for (Chosen &c : chosen) {
        Instance &instance = instances[c.candidate->instance];
        const QString name = QStringLiteral("recovered-%1").arg(++adopted_, 6, 10, QChar(u'0'));
        // Moved, never copied: a crash right now leaves it in one place.
        if (!ensure_own_folder()
            || ::rename(encoded(instance.folder + u'/' + c.candidate->file).constData(),
                        encoded(own_folder() + u'/' + name + SUFFIX).constData())
                   != 0) {
            instance.all_taken = false; // kept where it is for a later start
            continue;
        }
        orphans.push_back({name, std::move(c.record)});
    }

    for (Instance &instance : instances) {
        if (instance.lock < 0) continue;
        if (instance.all_taken) {
            const QStringList rest = QDir(instance.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            for (const QString &file : rest)
                if (file.startsWith(u'.')) ::unlinkat(instance.dir_fd, encoded(file).constData(), 0); // cut-off temporaries
            ::unlinkat(instance.dir_fd, LOCK_NAME.constData(), 0);
            ::rmdir(encoded(instance.folder).constData());
        }
        ::close(instance.lock);
        ::close(instance.dir_fd);
    }
    return taken;
}

void RecoveryFolder::finish()
{
    flush();
    std::lock_guard lock(folder_mutex_);
    if (own_.isEmpty()) return;
    const QByteArray folder = encoded(own_);
    if (!QDir(own_).entryList({u'*' + SUFFIX}, QDir::Files).isEmpty()) return; // unsaved work stays
    for (const QString &file : QDir(own_).entryList(QDir::Files | QDir::Hidden)) ::unlink(encoded(own_ + u'/' + file).constData());
    ::rmdir(folder.constData());
    ::close(lock_fd_);
    lock_fd_ = -1;
    own_.clear();
    // The program keeps no state after a normal run: empty parents go too,
    // unless another instance still uses them.
    ::rmdir(encoded(root_).constData());
    ::rmdir(encoded(QFileInfo(root_).path()).constData());
}

} // namespace lumen
