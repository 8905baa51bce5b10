/*
 * Loads a document from disk and refuses whatever can't be edited as text, giving a translated or
 * system reason. Bytes are read first, through one descriptor that is checked after opening and
 * before reading; decoding, the line limit and the disk state build on those bytes.
 * compare_with_disk uses the byte-level step alone, so a save check meets the same refusals as an
 * open.
 */
#include "workspace/document_file.h"
#include "core/display_locale.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumen {

namespace {

QString open_failure(int error, const QByteArray &name)
{
    switch (error) {
    case ENOENT: return QCoreApplication::translate("lumen::DocumentFile", "No such file");
    case EACCES: return QCoreApplication::translate("lumen::DocumentFile", "Permission denied");
    case ELOOP: return QCoreApplication::translate("lumen::DocumentFile", "Too many levels of symbolic links");
    case ENXIO: {
        // What open() says for a socket.
        struct stat info{};
        // The error code came in as an argument, so this call may overwrite errno without harm.
        if (::stat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            return QCoreApplication::translate("lumen::DocumentFile", "It is a socket, not a file");
        break;
    }
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

// Empty means the file may be read; otherwise the reason to show. The size test here refuses a
// large file before a buffer is allocated for it.
std::optional<QString> not_a_document(const struct stat &info)
{
    if (S_ISREG(info.st_mode)) {
        if (info.st_size > MAX_DOCUMENT_BYTES) return QCoreApplication::translate("lumen::DocumentFile", "It is larger than 64 MiB");
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("lumen::DocumentFile", "It is a folder");
    if (S_ISFIFO(info.st_mode)) return QCoreApplication::translate("lumen::DocumentFile", "It is a named pipe, not a file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QCoreApplication::translate("lumen::DocumentFile", "It is a device, not a file");
    if (S_ISSOCK(info.st_mode)) return QCoreApplication::translate("lumen::DocumentFile", "It is a socket, not a file");
    return QCoreApplication::translate("lumen::DocumentFile", "It is not a regular file");
}

// Owns the descriptor, so each early return closes it. Copying is barred because two owners would
// close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::variant<QByteArray, ReadError> read_document_bytes(const QString &path, struct stat *opened)
{
    if (path.isEmpty()) return ReadError{QCoreApplication::translate("lumen::DocumentFile", "No file name")};
    const QByteArray name = path_to_bytes(path);
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a
    // writer. O_NOCTTY: a terminal device must not become ours.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return ReadError{open_failure(errno, name)};
    struct stat info{};
    // Asks the open descriptor, not the path: the file checked is the one read, even if the name
    // is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return ReadError{QString::fromLocal8Bit(std::strerror(errno))};
    if (auto reason = not_a_document(info)) return ReadError{*reason};

    // The file may grow while it is read; the limit holds all the same.
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    for (;;) {
        // Growing a full buffer keeps the count passed to read() above zero, so 0 can only mean
        // the end. The cap leaves one byte past the limit: a file of exactly the limit ends there,
        // one byte more fills it and is refused.
        if (done == bytes.size()) {
            if (bytes.size() > MAX_DOCUMENT_BYTES) return ReadError{QCoreApplication::translate("lumen::DocumentFile", "It is larger than 64 MiB")};
            bytes.resize(std::min<qsizetype>(bytes.size() + 65536, MAX_DOCUMENT_BYTES + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadError{QString::fromLocal8Bit(std::strerror(errno))};
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    if (opened) {
        *opened = info;
        // The size must match the bytes returned, while the times stay those from before the
        // reading.
        opened->st_size = done;
    }
    return bytes;
}

std::variant<LoadedDocument, ReadError> read_document_file(const QString &path)
{
    struct stat info{};
    auto result = read_document_bytes(path, &info);
    if (auto *error = std::get_if<ReadError>(&result)) return *error;
    QByteArray &bytes = std::get<QByteArray>(result);
    auto decoded = decode_document(bytes);
    if (!decoded) return ReadError{QCoreApplication::translate("lumen::DocumentFile", "Not valid UTF-8 text")};
    // Counted in the text as the editor gets it, where a lone CR breaks a line too.
    if (decoded->text.count(u'\n') >= MAX_DOCUMENT_LINES)
        return ReadError{QCoreApplication::translate("lumen::DocumentFile", "It has more than %1 lines").arg(display_locale().toString(MAX_DOCUMENT_LINES))};
    // Hashes the raw bytes, so it must come before they are moved out below.
    DiskState disk = disk_state_of(info, bytes);
    return LoadedDocument{std::move(*decoded), std::move(bytes), std::move(disk)};
}

} // namespace lumen
