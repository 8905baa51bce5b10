/*
 * Makes a text read from disk a tab's clean state, and names the tab by its own path or by that of
 * the load still under way.
 */
#include "workspace/tab_document.h"

#include "core/paths.h"


namespace lumen {

void TabDocument::adopt_as_saved(DiskText from)
{
    content.set(from.text);
    path = std::move(from.path);
    format = from.format;
    saved_bytes = std::move(from.bytes);
    disk = std::move(from.disk);
    // Both come after content.set(), so is_dirty() matches revisions without comparing text.
    saved_content = content.snapshot();
    saved_revision = content.revision();
}

QString TabDocument::shown_path() const
{
    // A file being opened is named from the start.
    if (path) return *path;
    return loading ? loading->path : QString();
}

QString TabDocument::display_name() const { return lumen::display_name(shown_path()); }

} // namespace lumen
