#include "workspace/document_writer.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lumen {

namespace {

// Linux gives up after 40 links; so do we, instead of looping on a cycle.
constexpr int MAX_LINK_DEPTH = 40;

// Follows a chain of links to the file that really holds the bytes. A link
// whose target does not exist yet resolves to that target, which the save
// then creates, as writing through the link would.
std::optional<QString> resolve_links(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == MAX_LINK_DEPTH) return std::nullopt;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// A short write (the disk filled up midway) reports no error of its own;
// writing the rest again fails with the reason the system gives.
bool write_all(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

} // namespace

std::optional<QString> write_file_atomically(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty()) return QStringLiteral("No file name");
    const auto target = resolve_links(path);
    if (!target) return QStringLiteral("Too many levels of symbolic links");

    const QFileInfo info(*target);
    if (info.isDir()) return QStringLiteral("It is a folder");
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return QStringLiteral("The folder does not exist");
    // The new file is made beside the old one and renamed over it, so the
    // folder must take new files even when the file itself is writable.
    if (!folder.isWritable()) return QStringLiteral("The folder is read-only");
    if (info.exists() && !info.isWritable()) return QStringLiteral("The file is read-only");

    QSaveFile file(*target);
    // Writing in place would give up the all-or-nothing promise.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();

    // QSaveFile commits a cut-off file after a failed write (a full disk), so
    // every step is checked before the temporary file may replace the target.
    if (!write_all(file, bytes) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The file could not be written completely");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

} // namespace lumen
