#pragma once
// Where an export's save panel starts and which file name it suggests.
#include <QString>
#include <optional>

namespace lumen {

struct ExportTarget {
    QString start_dir;
    QString suggested_name;
};

// The document's own folder and its name with `extension` (".html", ".pdf") in
// place of the last one: notes.md -> notes.html, archive.tar.gz ->
// archive.tar.html, .profile -> .profile.html (a leading dot starts no
// extension). An untitled document gets "untitled" + extension in the save
// panels' default folder.
ExportTarget suggest_export_target(const std::optional<QString> &document_path, const QString &extension);

} // namespace lumen
