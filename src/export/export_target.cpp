/*
 * Suggests the document's own folder and its name with the extension swapped, falling back to the
 * default folder and "untitled" where the path gives none.
 */
#include "export/export_target.h"

#include "core/paths.h"
#include "workspace/workspace.h"

namespace lumen {

namespace {
QString file_stem(const QString &path)
{
    const QString name = file_name_of(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension goes: "a.b.md" gives "a.b". A name whose only dot leads it, such as
    // ".notes", stays whole.
    return dot > 0 ? name.left(dot) : name;
}
} // namespace

ExportTarget suggest_export_target(const std::optional<QString> &document_path, const QString &extension)
{
    const QString path = document_path.value_or(QString());
    const QString dir = parent_dir_of(path);
    const QString stem = file_stem(path);
    return {dir.isEmpty() ? Workspace::default_save_dir() : dir,
            (stem.isEmpty() ? QStringLiteral("untitled") : stem) + extension};
}

} // namespace lumen
