// Links in the preview: which one is under the pointer, and the pointer over it.
#include "view/preview_view.h"

#include <algorithm>

namespace lumen {

std::optional<QString> PreviewView::link_at(QPointF point)
{
    if (!document_ || piece_count() == 0) return std::nullopt;
    const PreviewPosition p = position_at(point);
    if (p.piece < 0 || p.piece >= piece_count()) return std::nullopt;
    const PieceRef ref = document_->piece(p.piece);
    const PreviewContent &content = *ref.content;
    if (content.links.empty() || p.part >= part_count(content, ref.piece)) return std::nullopt;
    const QString text = part_text(content, ref.piece, p.part);
    // The caret place nearest the point lies before or after the character
    // under it; the character counts only if the point is on its box, so a
    // click past a line's end is on no link.
    for (const int c : {p.offset, p.offset - 1}) {
        if (c < 0 || c >= text.size()) continue;
        const QRectF before = position_rect({p.piece, p.part, c});
        const QRectF after = position_rect({p.piece, p.part, c + 1});
        const double left = before.x();
        const double right = qFuzzyCompare(after.top(), before.top()) ? after.x() : before.x() + before.height() / 2;
        if (point.x() < std::min(left, right) || point.x() > std::max(left, right) || point.y() < before.top()
            || point.y() > before.bottom())
            continue;
        const quint32 byte = part_bytes(content, ref.piece, p.part).first
                             + quint32(QStringView(text).first(c).toUtf8().size());
        if (const std::optional<std::string_view> destination = content.link_at(byte))
            return QString::fromUtf8(destination->data(), qsizetype(destination->size()));
    }
    return std::nullopt;
}

void PreviewView::update_link_pointer(QPointF point, Qt::KeyboardModifiers modifiers)
{
    const bool hand = (modifiers & Qt::ControlModifier) && link_at(point);
    setCursor(hand ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

} // namespace lumen
