#pragma once
// How one preview piece looks on screen: its outer height (margins included,
// since neighbouring margins add up) and what to draw, as plain shapes and
// laid-out text relative to the piece's top-left corner. Built on the UI
// thread with QTextLayout, in the colours of the look's palette (the
// content names roles); PreviewView stacks the pieces and paints them.
#include "preview/pieces.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace lumen {

// Everything a piece's look depends on besides its own content and width.
struct PreviewLook {
    Palette palette;
    struct Colours {
        QColor body, heading, muted, subtle, border, quote_rule;
    } colours; // the palette's roles the blocks use, converted once
    QFont ui_font;   // the system UI font; sizes are set per block
    QFont mono_font; // the bundled monospaced face
    // Mean advance per px of font size, for height estimates.
    double ui_advance = 0.5;
    double mono_advance = 0.6;
    // The session's zoom: text sizes (and the line heights that follow
    // them) scale by it; margins, paddings and borders stay as they are.
    double zoom = 1;
    int font_px(double base_px) const { return std::max(1, int(std::lround(base_px * zoom))); }

    static PreviewLook make(const Palette &palette, const QFont &ui_font);
    // Another appearance: only colours change, never a size.
    void set_palette(const Palette &palette);
    QFont text_font(int pixel_size, int weight, bool italic) const;
};

inline constexpr double PREVIEW_REM_PX = 16;
inline constexpr double PREVIEW_PADDING_VERTICAL = 32;
inline constexpr double PREVIEW_PADDING_HORIZONTAL = 36;

// A filled rectangle, rounded when radius > 0. The shape may reach beyond
// `clip` (a rounded block cut into pieces shows only its own slice).
struct PieceFill {
    QRectF rect;
    QColor colour;
    double radius = 0;
    QRectF clip;
};

struct PieceText {
    std::unique_ptr<QTextLayout> layout; // lines already placed
    QPointF origin;
    QColor colour;  // the block's own colour; spans override it
    QRectF box;     // where the text may go
};

// A table's rounded border, stroked on the inside of `rect`; `rect` may reach
// beyond the piece, which then shows only its slice. Cells are clipped to it.
struct PieceFrame {
    QRectF rect;
    QColor colour;
    double radius = 0;
};

struct PieceModel {
    double height = 0;    // outer: top margin + box + bottom margin
    QRectF box;           // the element without its margins
    std::vector<PieceFill> fills;
    std::vector<PieceText> texts;
    std::optional<PieceFrame> frame;

    // `marks[i]`, when there, is drawn over texts[i] (the selection).
    void paint(QPainter &painter, QPointF at,
               const std::vector<std::vector<QTextLayout::FormatRange>> &marks = {}) const;
};

// The text and UTF-16 offset in it under `local` (relative to the piece's
// top-left corner); a point beside a line goes to its nearer end. No text: -1.
struct PieceHit {
    int text = -1;
    int offset = 0;
};
PieceHit hit_piece(const PieceModel &model, QPointF local);
// The caret line of an offset of texts[text], relative to the piece.
QRectF caret_rect(const PieceModel &model, int text, int offset);

// Lays out piece `piece` of `content` at `width` (the column's inner width).
PieceModel build_piece(const PreviewContent &content, const Piece &piece, const PreviewLook &look,
                       double width);

// Outer height of a piece without laying it out.
double estimate_piece_height(const PreviewContent &content, const Piece &piece, const PreviewLook &look,
                             double width);

} // namespace lumen
