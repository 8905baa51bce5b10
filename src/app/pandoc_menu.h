#pragma once
// The File menu's exports through pandoc: "Export as Word…", "Export as
// OpenDocument…" and "Export as EPUB…". Without pandoc they are disabled and
// say that it is needed.
#include "export/pandoc_export.h"

#include <functional>

class QMenu;

namespace lumen {

// Appends the items to `file`; each calls `run` with its format.
void add_pandoc_export_items(QMenu *file, std::function<void(PandocFormat)> run);

} // namespace lumen
