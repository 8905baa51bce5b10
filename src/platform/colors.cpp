/*
 * Converts colours through packed RGB, then adds alpha separately.
 */
#include "platform/colors.h"

namespace lumen {

QColor to_qcolor(const Hsla &c)
{
    QColor color = QColor::fromRgb(c.to_rgb());
    // fromRgb ignores alpha and yields an opaque colour.
    color.setAlphaF(float(c.a));
    return color;
}

} // namespace lumen
