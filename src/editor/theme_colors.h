#pragma once
// Palette roles as Qt colours for the editor widgets.
#include "core/palette.h"
#include "platform/colors.h"

#include <QColor>

namespace lumen::theme {

inline QColor color(const Hsla &c, double alpha = 1.0)
{
    QColor q = to_qcolor(c);
    q.setAlphaF(float(c.a * alpha));
    return q;
}

// `t` of the way from a to b, per channel.
inline QColor mix(const Hsla &a, const Hsla &b, double t)
{
    const QColor x = color(a), y = color(b);
    auto channel = [t](int p, int q) { return int(p + (q - p) * t + 0.5); };
    return QColor(channel(x.red(), y.red()), channel(x.green(), y.green()), channel(x.blue(), y.blue()));
}

// The band behind the caret's line.
inline QColor current_line(const Palette &palette) { return mix(palette.background, palette.subtle, 0.6); }

} // namespace lumen::theme
