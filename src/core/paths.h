#pragma once
// Path helpers shared by the workspace and the view. Paths are kept as the
// text they were given; nothing here touches the file system.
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

} // namespace lumen
