/*
 * Renders a black SVG from the program's resources onto a transparent pixmap, then tints it
 * through its own alpha.
 */
#include "view/icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace lumen {

namespace {
QString resource_for(Icon icon)
{
    switch (icon) {
    case Icon::Sun: return QStringLiteral(":/icons/sun.svg");
    case Icon::Moon: return QStringLiteral(":/icons/moon.svg");
    case Icon::Copy: return QStringLiteral(":/icons/copy.svg");
    case Icon::Close: return QStringLiteral(":/icons/close.svg");
    case Icon::Check: return QStringLiteral(":/icons/check.svg");
    case Icon::Alert: return QStringLiteral(":/icons/alert.svg");
    }
    return {};
}
} // namespace

QPixmap icon_pixmap(Icon icon, int size, const QColor &color, qreal dpr)
{
    // Size 16 at ratio 2 allocates 32 by 32 pixels, while painting below stays in 16 logical
    // units.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined, and leftover alpha would be tinted too.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource_for(icon));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The artwork is black; paint the colour through its shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Keeps the alpha already drawn, so smoothed edges stay soft.
    painter.fillRect(QRectF(0, 0, size, size), color);
    return pixmap;
}

} // namespace lumen
