/*
 * Bridges the core palette's colours to Qt's own colour type.
 */
#pragma once
#include "core/palette.h"

#include <QColor>

namespace lumen {
QColor to_qcolor(const Hsla &c);
} // namespace lumen
