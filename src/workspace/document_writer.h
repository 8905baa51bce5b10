#pragma once
// Writing a whole file so that a failure never leaves it half-written.
//
// The bytes go to a temporary file in the same folder, which replaces the
// target only once every byte is known to be on disk. On any failure the
// target keeps its old bytes. A symbolic link is written through to the file
// that opening the path reaches (the kernel resolves it, not the text), and
// the link stays a link.
//
// An existing file keeps its owner, group, mode and extended attributes
// (ACLs included), and stays the same file for its other hard links. Where
// the replacement cannot carry these over (another user's file, a hard link)
// the file is written in place, after a safety copy of its old bytes beside
// it that is put back when the write fails and removed when it succeeds.
#include "workspace/disk_state.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumen {

// Nothing on success; otherwise a short reason for the user ("No space left
// on device", "The folder does not exist", ...). On success `written`, when
// given, describes the file as it now is.
std::optional<QString> write_file_atomically(const QString &path, const QByteArray &bytes,
                                             DiskState *written = nullptr);

} // namespace lumen
