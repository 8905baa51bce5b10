#pragma once
// Palette colours as Qt colours, for every widget that paints with them.
#include "core/palette.h"

#include <QColor>

namespace lumen {
QColor to_qcolor(const Hsla &c);
} // namespace lumen
