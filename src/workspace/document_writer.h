#pragma once
// Writing a whole file so that a failure never leaves it half-written.
//
// The bytes go to a temporary file in the same folder, which replaces the
// target only once every byte is known to be on disk. On any failure the
// target keeps its old bytes. A symbolic link is written through: its target
// gets the new bytes and the link stays a link. An existing file keeps its
// permission bits.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lumen {

// Nothing on success; otherwise a short reason for the user ("No space left
// on device", "The folder does not exist", ...).
std::optional<QString> write_file_atomically(const QString &path, const QByteArray &bytes);

} // namespace lumen
