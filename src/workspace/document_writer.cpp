#include "workspace/document_writer.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <variant>

namespace lumen {

namespace {

// Linux gives up after 40 links; so do we, instead of looping on a cycle.
constexpr int MAX_LINK_DEPTH = 40;

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int release() { int f = fd; fd = -1; return f; }
};

QByteArray folder_of(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray name_of(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

// The file that opening `path` reaches: each folder part is resolved by the
// kernel (realpath), and a link in last place is followed step by step, so
// that a link to a file not yet there leads to where the save creates it.
std::variant<QByteArray, QString> resolve_target(QByteArray path)
{
    for (int depth = 0; depth <= MAX_LINK_DEPTH; ++depth) {
        while (path.size() > 1 && path.endsWith('/')) path.chop(1);
        const QByteArray name = name_of(path);
        if (name.isEmpty() || name == "." || name == "..") return QCoreApplication::translate("lumen::DocumentWriter", "It is a folder");
        char resolved[PATH_MAX];
        if (!::realpath(folder_of(path).constData(), resolved)) {
            if (errno == ENOENT || errno == ENOTDIR) return QCoreApplication::translate("lumen::DocumentWriter", "The folder does not exist");
            if (errno == ELOOP) return QCoreApplication::translate("lumen::DocumentWriter", "Too many levels of symbolic links");
            return system_reason(errno);
        }
        QByteArray folder(resolved);
        const QByteArray full = folder == "/" ? "/" + name : folder + '/' + name;
        struct stat info{};
        if (::lstat(full.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return full;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(full.constData(), target, sizeof target - 1);
        if (n < 0) return system_reason(errno);
        const QByteArray link(target, n);
        path = link.startsWith('/') ? link : folder + '/' + link;
    }
    return QCoreApplication::translate("lumen::DocumentWriter", "Too many levels of symbolic links");
}

bool write_all_at(int fd, const QByteArray &bytes, int *error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// A new file beside `target`, created with the mode a plain create would give
// (0666 less the umask) so that new documents get the usual permissions.
std::variant<int, int> create_beside(const QByteArray &target, const char *tag, mode_t mode, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder_of(target) + "/." + name_of(target) + tag
                + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return std::variant<int, int>(std::in_place_index<0>, fd);
        if (errno != EEXIST) return std::variant<int, int>(std::in_place_index<1>, errno);
    }
    return std::variant<int, int>(std::in_place_index<1>, EEXIST);
}

// Extended attributes, ACLs among them (system.posix_acl_access).
bool copy_xattrs(const QByteArray &from, int to)
{
    const ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    QByteArray names(size, '\0');
    const ssize_t got = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (got < 0) return false;
    for (const QByteArray &name : names.left(got).split('\0')) {
        if (name.isEmpty()) continue;
        const ssize_t length = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0) return false;
        QByteArray value(length, '\0');
        const ssize_t read = ::getxattr(from.constData(), name.constData(), value.data(), size_t(value.size()));
        if (read < 0 || ::fsetxattr(to, name.constData(), value.constData(), size_t(read), 0) != 0) return false;
    }
    return true;
}

// Gives the new file everything the old one had; false when some of it cannot
// be carried over by this user.
bool carry_over(const QByteArray &target, const struct stat &old, int fd)
{
    if (old.st_nlink > 1) return false; // a new file would leave the other links behind
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return false;
    return copy_xattrs(target, fd);
}

enum class Outcome { Done, Failed, NeedsInPlace };

Outcome replace_atomically(const QByteArray &target, const struct stat *old, const QByteArray &bytes, QString *reason)
{
    QByteArray temp;
    auto created = create_beside(target, ".lumenpad-", 0666, &temp);
    if (created.index() == 1) {
        *reason = system_reason(std::get<1>(created));
        return Outcome::Failed;
    }
    Fd fd(std::get<0>(created));
    int error = 0;
    const bool ok = write_all_at(fd.fd, bytes, &error);
    if (ok && old && !carry_over(target, *old, fd.fd)) {
        ::unlink(temp.constData());
        return Outcome::NeedsInPlace;
    }
    if (ok && ::fsync(fd.fd) != 0) error = errno;
    if (ok && !error && ::close(fd.release()) != 0) error = errno;
    if (ok && !error && ::rename(temp.constData(), target.constData()) != 0) error = errno;
    if (!ok || error) {
        ::unlink(temp.constData());
        *reason = system_reason(error);
        return Outcome::Failed;
    }
    // The rename itself reaches the disk with the folder.
    Fd folder(::open(folder_of(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0) ::fsync(folder.fd);
    return Outcome::Done;
}

std::optional<QByteArray> read_all(int fd, qint64 size)
{
    QByteArray bytes(qsizetype(size), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

// The file keeps its inode, so its owner, group, mode, attributes and other
// links stay as they are. A crash midway leaves the safety copy beside it.
std::optional<QString> write_in_place(const QByteArray &target, const struct stat &old, const QByteArray &bytes)
{
    Fd fd(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat now{};
    if (fd.fd < 0) return errno == EACCES ? QCoreApplication::translate("lumen::DocumentWriter", "The file is read-only") : system_reason(errno);
    if (::fstat(fd.fd, &now) != 0) return system_reason(errno);
    if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode))
        return QCoreApplication::translate("lumen::DocumentWriter", "The file was replaced while saving");
    const auto previous = read_all(fd.fd, now.st_size);
    if (!previous) return system_reason(errno);

    QByteArray safety;
    auto created = create_beside(target, ".lumenpad-safety-", 0600, &safety);
    if (created.index() == 1)
        return QCoreApplication::translate("lumen::DocumentWriter", "No safety copy could be made: %1").arg(system_reason(std::get<1>(created)));
    {
        Fd copy(std::get<0>(created));
        int error = 0;
        if (!write_all_at(copy.fd, *previous, &error) || ::fsync(copy.fd) != 0) {
            if (!error) error = errno;
            ::unlink(safety.constData());
            return QCoreApplication::translate("lumen::DocumentWriter", "No safety copy could be made: %1").arg(system_reason(error));
        }
    }

    int error = 0;
    if (write_all_at(fd.fd, bytes, &error) && ::ftruncate(fd.fd, off_t(bytes.size())) == 0 && ::fsync(fd.fd) == 0) {
        ::unlink(safety.constData());
        return std::nullopt;
    }
    if (!error) error = errno;
    // The old bytes fit where they were, so putting them back needs no space.
    int restore_error = 0;
    if (write_all_at(fd.fd, *previous, &restore_error) && ::ftruncate(fd.fd, off_t(previous->size())) == 0
        && ::fsync(fd.fd) == 0) {
        ::unlink(safety.constData());
        return system_reason(error);
    }
    return QCoreApplication::translate("lumen::DocumentWriter", "%1; the old content is kept in %2")
        .arg(system_reason(error), QFile::decodeName(safety));
}

bool writable(const QByteArray &path) { return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0; }

} // namespace

std::optional<QString> write_file_atomically(const QString &path, const QByteArray &bytes, DiskState *written)
{
    if (path.isEmpty()) return QCoreApplication::translate("lumen::DocumentWriter", "No file name");
    auto resolved = resolve_target(path_to_bytes(path));
    if (auto *reason = std::get_if<QString>(&resolved)) return *reason;
    const QByteArray target = std::get<QByteArray>(resolved);

    struct stat old{};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return QCoreApplication::translate("lumen::DocumentWriter", "It is a folder");
    if (exists && !S_ISREG(old.st_mode)) return QCoreApplication::translate("lumen::DocumentWriter", "It is not a regular file");
    // The new file is made beside the old one and renamed over it, so the
    // folder must take new files even when the file itself is writable; a
    // write in place needs it too, for the safety copy.
    if (!writable(folder_of(target))) return QCoreApplication::translate("lumen::DocumentWriter", "The folder is read-only");
    if (exists && !writable(target)) return QCoreApplication::translate("lumen::DocumentWriter", "The file is read-only");

    QString reason;
    switch (replace_atomically(target, exists ? &old : nullptr, bytes, &reason)) {
    case Outcome::Failed: return reason;
    case Outcome::NeedsInPlace:
        if (auto failure = write_in_place(target, old, bytes)) return failure;
        break;
    case Outcome::Done: break;
    }
    if (written) {
        struct stat now{};
        if (::stat(target.constData(), &now) == 0) *written = disk_state_of(now, bytes);
    }
    return std::nullopt;
}

} // namespace lumen
