#pragma once
#include <QPixmap>

namespace lumen {

enum class Icon { Sun, Moon, Copy, Close, Check, Alert };

// The icon drawn at a logical size in one colour, for the given device pixel ratio.
QPixmap icon_pixmap(Icon icon, int size, const QColor &color, qreal dpr = 1.0);

} // namespace lumen
