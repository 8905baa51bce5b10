/*
 * Numbers each state of a tab's text and makes a tab the clean holder of a text that stands on
 * disk.
 */
#include "workspace/tab_document.h"

#include "core/paths.h"

#include <atomic>

namespace lumen {

quint64 TabDocument::new_revision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

void TabDocument::adopt_as_saved(DiskText from, std::optional<QString> own_copy)
{
    content = std::move(from.text);
    touch();
    path = std::move(from.path);
    format = from.format;
    saved_bytes = std::move(from.bytes);
    disk = std::move(from.disk);
    saved_content = own_copy ? std::move(*own_copy) : content;
    // Copied after touch() has set the new revision, so is_dirty() answers false without comparing
    // the texts.
    saved_revision = revision;
}

QString TabDocument::shown_path() const
{
    // A file being opened is named from the start.
    if (path) return *path;
    return loading ? loading->path : QString();
}

QString TabDocument::display_name() const { return lumen::display_name(shown_path()); }

} // namespace lumen
