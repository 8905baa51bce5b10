#pragma once
// What the preview widget's tests share: a preview on screen that tells where
// a piece sits in the viewport, and ways to reach pieces and their text.
#include "core/palette.h"
#include "support/shown_preview.h"
#include "platform/colors.h"
#include "view/preview_view.h"

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

namespace lumen::test {

struct Shown : ShownPreview {
    using ShownPreview::ShownPreview;
    // Top of piece `i` in the viewport.
    double screen_top(int i) { return view->piece_top(i) - bar()->value(); }
};

inline QColor colour(const Hsla &c) { return to_qcolor(c); }

// Where each piece's element starts and ends, margins excluded.
inline QRectF element(PreviewView &v, int i)
{
    return v.piece_model(i).box.translated(0, v.piece_top(i));
}

inline QString paragraphs(int count, const QString &word)
{
    QString out;
    for (int i = 0; i < count; ++i) out += QStringLiteral("%1 %2\n\n").arg(word).arg(i);
    return out;
}

inline QByteArray piece_bytes(const PreviewView &v, int i)
{
    const PieceRef r = v.document()->piece(i);
    const std::string_view bytes = r.content->bytes(r.piece.begin, r.piece.end);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

inline int find_text_piece(PreviewView &v, const QByteArray &text)
{
    for (int i = 0; i < v.piece_count(); ++i)
        if (v.document()->piece(i).piece.kind == PieceKind::Text && piece_bytes(v, i) == text) return i;
    return -1;
}

} // namespace lumen::test
