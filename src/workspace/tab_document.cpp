#include "workspace/tab_document.h"

#include "core/paths.h"

namespace lumen {

QString TabDocument::display_name() const
{
    return lumen::display_name(path.value_or(QString()));
}

} // namespace lumen
