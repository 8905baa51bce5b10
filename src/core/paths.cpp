#include "core/paths.h"

#include <QStringList>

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
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

} // namespace lumen
