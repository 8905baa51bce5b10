#pragma once
// Path helpers shared by the workspace and the view. Paths are kept as the
// text they were given; nothing here touches the file system.
#include <QByteArray>
#include <QString>

namespace lumen {

// Component-wise equality: repeated separators, a trailing separator and "."
// components after the first do not matter. "..", links and case are compared
// as written. An empty path never equals anything.
bool paths_equal(const QString &a, const QString &b);

// The final component of a path, or an empty string when there is none
// (empty path, "/", a path ending in "..").
QString file_name_of(const QString &path);

// The directory containing the path's final component, or empty when the
// path has no parent.
QString parent_dir_of(const QString &path);

// A tab's label: its file name, or "Untitled".
QString display_name(const QString &path);

// File names on this system are bytes, most often but not always UTF-8. A
// name that is not valid UTF-8 must still name the same file after a round
// trip through a QString: each byte of an invalid sequence becomes one of
// the lone surrogates U+DC80..U+DCFF, which valid UTF-8 never decodes to,
// and path_to_bytes() turns them back into those bytes. Valid UTF-8 decodes
// as usual.
QString path_from_bytes(const QByteArray &bytes);
QByteArray path_to_bytes(const QString &path);

} // namespace lumen
