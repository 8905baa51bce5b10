#include "workspace/tab_document.h"

#include "core/paths.h"

#include <atomic>

namespace lumen {

quint64 TabDocument::new_revision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

QString TabDocument::shown_path() const
{
    // A file being opened is named from the start.
    if (path) return *path;
    return loading ? loading->path : QString();
}

QString TabDocument::display_name() const { return lumen::display_name(shown_path()); }

} // namespace lumen
