#include "workspace/recovery_store.h"

#include "core/paths.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace lumen {

namespace {
// A header line, a JSON line, then the text in UTF-8 up to the end, whose
// length the JSON gives, so a cut-off file is told from a whole one.
const QByteArray MAGIC("lumenpad-recovery 1\n");
} // namespace

QByteArray encode_recovery_record(const RecoveryRecord &record)
{
    const QByteArray text = record.text.toUtf8();
    QJsonObject head;
    if (record.path) {
        head[u"path"] = *record.path;
        // JSON holds text only; a name that is not UTF-8 travels as its bytes.
        const QByteArray name = path_to_bytes(*record.path);
        if (name != record.path->toUtf8()) head[u"path_bytes"] = QString::fromLatin1(name.toBase64());
    }
    head[u"bom"] = record.format.bom;
    head[u"crlf"] = record.format.line_ending == LineEnding::CrLf;
    head[u"length"] = qint64(text.size());
    if (record.base) {
        const DiskState &b = *record.base;
        QJsonObject base;
        base[u"size"] = b.size;
        // 64-bit values as text: JSON numbers lose precision past 2^53.
        base[u"mtime_ns"] = QString::number(b.mtime_ns);
        base[u"ctime_ns"] = QString::number(b.ctime_ns);
        base[u"device"] = QString::number(b.device);
        base[u"inode"] = QString::number(b.inode);
        base[u"sha256"] = QString::fromLatin1(b.digest.toHex());
        base[u"taken_ns"] = QString::number(b.taken_ns);
        head[u"base"] = base;
    }
    return MAGIC + QJsonDocument(head).toJson(QJsonDocument::Compact) + '\n' + text;
}

namespace {

// The JSON head and where the text starts after it.
std::optional<std::pair<QJsonObject, qsizetype>> decode_head(const QByteArray &bytes)
{
    if (!bytes.startsWith(MAGIC)) return std::nullopt;
    const qsizetype line_end = bytes.indexOf('\n', MAGIC.size());
    if (line_end < 0) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(MAGIC.size(), line_end - MAGIC.size()), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) return std::nullopt;
    return std::pair{json.object(), line_end + 1};
}

std::optional<QString> path_in(const QJsonObject &head)
{
    if (head.contains(u"path_bytes"))
        return path_from_bytes(QByteArray::fromBase64(head[u"path_bytes"].toString().toLatin1()));
    if (head.contains(u"path")) return head[u"path"].toString();
    return std::nullopt;
}

} // namespace

std::optional<QString> recovery_record_path(const QByteArray &bytes)
{
    const auto head = decode_head(bytes);
    if (!head) return std::nullopt;
    return path_in(head->first).value_or(QString());
}

std::optional<RecoveryRecord> decode_recovery_record(const QByteArray &bytes)
{
    const auto decoded = decode_head(bytes);
    if (!decoded) return std::nullopt;
    const QJsonObject &head = decoded->first;
    const QByteArray text = bytes.mid(decoded->second);
    if (head[u"length"].toInteger(-1) != text.size()) return std::nullopt;

    RecoveryRecord record;
    record.path = path_in(head);
    record.text = QString::fromUtf8(text);
    record.format.bom = head[u"bom"].toBool();
    record.format.line_ending = head[u"crlf"].toBool() ? LineEnding::CrLf : LineEnding::Lf;
    if (head[u"base"].isObject()) {
        const QJsonObject b = head[u"base"].toObject();
        DiskState base;
        base.size = b[u"size"].toInteger(-1);
        base.mtime_ns = b[u"mtime_ns"].toString().toLongLong();
        // Missing from older records: 0 never matches, so the bytes decide.
        base.ctime_ns = b[u"ctime_ns"].toString().toLongLong();
        base.device = b[u"device"].toString().toULongLong();
        base.inode = b[u"inode"].toString().toULongLong();
        base.digest = QByteArray::fromHex(b[u"sha256"].toString().toLatin1());
        base.taken_ns = b[u"taken_ns"].toString().toLongLong();
        record.base = base;
    }
    return record;
}

} // namespace lumen
