#include "core/paths.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace lumen {

namespace {

// Splits like a Unix path parser: a leading "/" is its own component, empty
// components vanish, "." is dropped except in first position.
QStringList components(const QString &path)
{
    QStringList out;
    if (path.startsWith(u'/')) out.append(QStringLiteral("/"));
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == u"." && !out.isEmpty()) continue;
        out.append(part);
    }
    return out;
}

} // namespace

bool paths_equal(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    return components(a) == components(b);
}

QString file_name_of(const QString &path)
{
    const QStringList parts = components(path);
    if (parts.isEmpty()) return {};
    const QString &last = parts.last();
    if (last == u"/" || last == u"." || last == u"..") return {};
    return last;
}

QString parent_dir_of(const QString &path)
{
    QStringList parts = components(path);
    if (parts.size() < 2) return {};
    parts.removeLast();
    if (parts.first() == u"/") {
        parts.removeFirst();
        return u'/' + parts.join(u'/');
    }
    return parts.join(u'/');
}

QString display_name(const QString &path)
{
    const QString name = file_name_of(path);
    return name.isEmpty() ? QCoreApplication::translate("lumen::TabDocument", "Untitled") : name;
}

namespace {

constexpr char16_t ESCAPE_BASE = 0xDC00; // + the byte, for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at `at`, or 0 when it is not one
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut off).
int utf8_sequence(const unsigned char *p, qsizetype at, qsizetype size)
{
    const unsigned char lead = p[at];
    int length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;       // overlong
        else if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;       // overlong
        else if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > size) return 0;
    if (p[at + 1] < low || p[at + 1] > high) return 0;
    for (int k = 2; k < length; ++k)
        if ((p[at + k] & 0xC0) != 0x80) return 0;
    return length;
}

bool is_escape(char16_t c) { return c >= ESCAPE_BASE + 0x80 && c <= ESCAPE_BASE + 0xFF; }

} // namespace

QString path_from_bytes(const QByteArray &bytes)
{
    if (QByteArrayView(bytes).isValidUtf8()) return QString::fromUtf8(bytes);
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    QString out;
    out.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = utf8_sequence(p, at, bytes.size());
        if (length == 0) {
            out.append(QChar(char16_t(ESCAPE_BASE + p[at])));
            ++at;
            continue;
        }
        out.append(QString::fromUtf8(bytes.constData() + at, length));
        at += length;
    }
    return out;
}

QByteArray path_to_bytes(const QString &path)
{
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return is_escape(c.unicode()); }))
        return path.toUtf8();
    QByteArray out;
    out.reserve(path.size() * 3);
    qsizetype run = 0; // where the text since the last escape starts
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A low surrogate after a high one is half of a real character.
        if (!is_escape(c) || (i > 0 && path.at(i - 1).isHighSurrogate())) continue;
        out.append(QStringView(path).sliced(run, i - run).toUtf8());
        out.append(char(c - ESCAPE_BASE));
        run = i + 1;
    }
    out.append(QStringView(path).sliced(run).toUtf8());
    return out;
}

} // namespace lumen
