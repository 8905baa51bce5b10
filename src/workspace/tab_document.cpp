#include "workspace/tab_document.h"

#include "core/paths.h"

#include <atomic>

namespace lumen {

quint64 TabDocument::new_revision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

QString TabDocument::display_name() const
{
    // A file being opened is named from the start.
    if (!path && loading) return lumen::display_name(loading->path);
    return lumen::display_name(path.value_or(QString()));
}

} // namespace lumen
