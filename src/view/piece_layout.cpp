#include "view/piece_layout.h"

#include "core/long_lines.h"
#include "preview/style.h"
#include "platform/fonts.h"
#include "platform/colors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace lumen {

namespace ps = preview_style;

namespace {

constexpr int NORMAL_WEIGHT = 400;
// A rounded shape cut into pieces reaches this far past a cut, so the cut
// shows straight edges and only the shape's real ends show corners.
constexpr double CUT_OVERHANG = 4 * PREVIEW_REM_PX;

// The look of a block drawn as one run of text.
struct TextLook {
    int font_px = int(ps::BASE_FONT_PX);
    int weight = NORMAL_WEIGHT;
    bool italic = false;
    QColor colour;
    double line_height = ps::BASE_LINE_HEIGHT;
    double top_margin = 0;
    double bottom_margin = 0;
    double box_left = 0;     // left margin of the element
    double text_left = 0;    // from the element's left edge to its text
    double below_text = 0;   // padding and border under the text
    bool quote_rule = false;
    bool heading_rule = false;
};

TextLook text_look(const Piece &piece, const PreviewLook &look)
{
    const PreviewLook::Colours &c = look.colours;
    TextLook t;
    t.font_px = look.font_px(ps::BASE_FONT_PX);
    t.colour = c.body;
    switch (piece.block) {
    case BlockKind::Paragraph:
        t.line_height = ps::PARAGRAPH.line_height;
        t.bottom_margin = ps::PARAGRAPH.bottom_margin;
        if (piece.in_quote) {
            t.box_left = ps::PARAGRAPH.quote_margin_left;
            t.text_left = ps::PARAGRAPH.quote_rule_width + ps::PARAGRAPH.quote_padding_left;
            t.quote_rule = true;
            t.italic = true;
            t.colour = c.muted;
        }
        break;
    case BlockKind::Heading: {
        const auto &level = ps::HEADING_LEVELS[size_t(std::clamp(int(piece.level), 1, 6) - 1)];
        t.font_px = look.font_px(level.font_px);
        t.weight = level.weight;
        t.colour = c.heading;
        t.line_height = ps::HEADING.line_height;
        t.top_margin = level.top_margin;
        t.bottom_margin = ps::HEADING.bottom_margin;
        if (piece.level <= ps::HEADING.ruled_levels) {
            t.heading_rule = true;
            t.below_text = ps::HEADING.rule_padding_bottom + ps::HEADING.rule_width;
        }
        break;
    }
    case BlockKind::ListItem:
        t.line_height = ps::LIST_ITEM.line_height;
        t.bottom_margin = ps::LIST_ITEM.bottom_margin;
        t.box_left = ps::LIST_ITEM.indent_per_level * std::max(0, piece.depth - 1);
        break;
    default: // trailing text: the column's own size and line height
        t.bottom_margin = ps::TRAILING_TEXT.bottom_margin;
        break;
    }
    // A long text cut into runs: the margins, and what sits under the text,
    // belong to its ends.
    if (!piece.first) t.top_margin = 0;
    if (!piece.last) {
        t.bottom_margin = 0;
        t.below_text = 0;
        t.heading_rule = false;
    }
    return t;
}

// UTF-16 units in the UTF-8 bytes [from, to); the text is valid UTF-8.
qsizetype utf16_units(const char *data, qsizetype from, qsizetype to)
{
    qsizetype units = 0;
    for (qsizetype i = from; i < to; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The span's roles in the colours of the look's palette.
QTextCharFormat char_format(const RunStyle &r, const Palette &palette)
{
    QTextCharFormat f;
    if (r.colour) f.setForeground(to_qcolor(palette.colour(*r.colour)));
    if (r.font_weight) f.setFontWeight(*r.font_weight);
    if (r.italic) f.setFontItalic(*r.italic);
    if (r.background) f.setBackground(to_qcolor(palette.colour(*r.background)));
    if (r.underline) {
        f.setFontUnderline(true);
        f.setUnderlineStyle(r.underline->wavy ? QTextCharFormat::WaveUnderline
                                              : QTextCharFormat::SingleUnderline);
        if (r.underline->colour) f.setUnderlineColor(to_qcolor(palette.colour(*r.underline->colour)));
    }
    // Qt draws the strike line in the text colour; the renderer never asks
    // for another one.
    if (r.strikethrough) f.setFontStrikeOut(true);
    return f;
}

// QTextLayout breaks lines only at U+2028; the offsets stay valid since both
// are one UTF-16 unit.
QString display_text(std::string_view bytes)
{
    QString s = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    s.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    return s;
}

// Far more than any word or URL; quick to lay out at word boundaries.
constexpr qsizetype LONG_UNBROKEN_RUN = 1000;

std::unique_ptr<QTextLayout> make_layout(const QString &text, const QFont &font, Qt::Alignment align)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(align);
    // Long words and code lines wrap rather than run past the column, which
    // has no horizontal scroll bar. A run of thousands of characters without
    // a space would take minutes at word boundaries (each line looks for the
    // end of the word), so such a text breaks at any character.
    option.setWrapMode(longest_unbroken_run(text) > LONG_UNBROKEN_RUN ? QTextOption::WrapAnywhere
                                                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    return layout;
}

// Spans [span_begin, span_end) of the content over its bytes [begin, end),
// for a layout of just those bytes.
void apply_spans(QTextLayout &layout, const PreviewContent &c, quint32 begin, quint32 end, quint32 span_begin,
                 quint32 span_end, const Palette &palette)
{
    if (span_begin == span_end) return;
    QList<QTextLayout::FormatRange> ranges;
    ranges.reserve(qsizetype(span_end - span_begin));
    const char *data = c.text.constData();
    qsizetype byte = begin, unit = 0;
    for (quint32 i = span_begin; i < span_end; ++i) {
        const ContentSpan &s = c.spans[i];
        const qsizetype start = std::max(s.start, begin), stop = std::min(s.end, end);
        if (stop <= start) continue;
        unit += utf16_units(data, byte, start);
        const qsizetype length = utf16_units(data, start, stop);
        ranges.append({int(unit), int(length), char_format(*c.styles[s.style], palette)});
        unit += length;
        byte = stop;
    }
    layout.setFormats(ranges);
}

// Places the lines at `width`, each in a box of `line_px` with the glyphs
// centred in it, as a CSS line height does. Returns the text's height.
double place_lines(QTextLayout &layout, double width, double line_px)
{
    double y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(0.0, width));
        line.setPosition(QPointF(0, y + (line_px - line.height()) / 2));
        y += line_px;
    }
    layout.endLayout();
    return y;
}

int estimate_lines(double chars, double breaks, double advance, double width)
{
    const double wrapped = width > 0 ? std::ceil(chars * advance / width) : chars;
    return int(std::max(breaks + 1, wrapped));
}

Qt::Alignment alignment_of(TableAlignment a)
{
    switch (a) {
    case TableAlignment::Center: return Qt::AlignHCenter;
    case TableAlignment::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Cells share the row's width equally: each keeps its padding and borders
// and the rest is split evenly, so every cell's text gets the same width.
struct TableColumns {
    int count = 1;
    double text_width = 0;
    static double pad() { return ps::TABLE.cell_padding_horizontal; }
    // Left edge of cell i; cells after the first begin with their left border.
    double cell_left(int i) const
    {
        const double border = ps::TABLE.border_width;
        return border + i * (text_width + 2 * pad()) + std::max(0, i - 1) * border;
    }
};

TableColumns table_columns_at(const ContentTable &table, double width)
{
    TableColumns c;
    c.count = std::max(1, int(table.columns));
    const double border = ps::TABLE.border_width;
    const double fixed = 2 * border + c.count * 2 * TableColumns::pad() + (c.count - 1) * border;
    c.text_width = std::max(0.0, (width - fixed) / c.count);
    return c;
}

double cell_line_px(const PreviewLook &look) { return look.font_px(ps::TABLE.cell_font_px) * ps::TABLE.cell_line_height; }
double code_line_px(const PreviewLook &look) { return look.font_px(ps::CODE_BLOCK.font_px) * ps::CODE_BLOCK.line_height; }

// Vertical extent of a table row piece: frame border on the outer rows,
// padding, the text, the cell's bottom border, and the table's margin last.
struct RowMetrics {
    double top = 0, text_top = 0, box_bottom = 0, height = 0;
};

RowMetrics row_metrics(const Piece &piece, double text_height)
{
    const double border = ps::TABLE.border_width;
    RowMetrics m;
    m.text_top = (piece.first ? border : 0) + ps::TABLE.cell_padding_vertical;
    const double row_bottom = m.text_top + text_height + ps::TABLE.cell_padding_vertical + border;
    m.box_bottom = row_bottom + (piece.last ? border : 0);
    m.height = m.box_bottom + (piece.last ? ps::TABLE.bottom_margin : 0);
    return m;
}

// Code pieces: the block's padding at its ends, its margin after the last.
struct CodeMetrics {
    double text_top = 0, box_bottom = 0, height = 0;
};

CodeMetrics code_metrics(const Piece &piece, double text_height)
{
    CodeMetrics m;
    m.text_top = piece.first ? ps::CODE_BLOCK.padding_vertical : 0;
    m.box_bottom = m.text_top + text_height + (piece.last ? ps::CODE_BLOCK.padding_vertical : 0);
    m.height = m.box_bottom + (piece.last ? ps::CODE_BLOCK.bottom_margin : 0);
    return m;
}

QRectF overhanging(QRectF box, const Piece &piece)
{
    if (!piece.first) box.setTop(box.top() - CUT_OVERHANG);
    if (!piece.last) box.setBottom(box.bottom() + CUT_OVERHANG);
    return box;
}

PieceModel build_text(const PreviewContent &c, const Piece &piece, const PreviewLook &look, double width)
{
    const TextLook t = text_look(piece, look);
    PieceModel m;
    const double box_width = std::max(0.0, width - t.box_left);
    const double text_width = box_width - t.text_left;
    PieceText text;
    text.layout = make_layout(display_text(c.bytes(piece.begin, piece.end)),
                              look.text_font(t.font_px, t.weight, t.italic), Qt::AlignLeft);
    const auto [span_begin, span_end] = spans_touching(c, piece.begin, piece.end);
    apply_spans(*text.layout, c, piece.begin, piece.end, span_begin, span_end, look.palette);
    const double text_height = place_lines(*text.layout, text_width, t.font_px * t.line_height);
    text.origin = QPointF(t.box_left + t.text_left, t.top_margin);
    text.colour = t.colour;
    text.box = QRectF(text.origin, QSizeF(text_width, text_height));
    m.box = QRectF(t.box_left, t.top_margin, box_width, text_height + t.below_text);
    m.height = t.top_margin + m.box.height() + t.bottom_margin;
    if (t.quote_rule)
        m.fills.push_back({QRectF(m.box.left(), m.box.top(), ps::PARAGRAPH.quote_rule_width, m.box.height()),
                           look.colours.quote_rule, 0, m.box});
    if (t.heading_rule)
        m.fills.push_back({QRectF(m.box.left(), m.box.bottom() - ps::HEADING.rule_width, m.box.width(),
                                  ps::HEADING.rule_width),
                           look.colours.border, 0, m.box});
    m.texts.push_back(std::move(text));
    return m;
}

PieceModel build_code(const PreviewContent &c, const Piece &piece, const PreviewLook &look, double width)
{
    PieceModel m;
    PieceText text;
    QFont font = look.mono_font;
    font.setPixelSize(look.font_px(ps::CODE_BLOCK.font_px));
    text.layout = make_layout(display_text(c.bytes(piece.begin, piece.end)), font, Qt::AlignLeft);
    QTextOption option = text.layout->textOption();
    option.setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    text.layout->setTextOption(option);
    const double text_width = width - 2 * ps::CODE_BLOCK.padding_horizontal;
    const double text_height = place_lines(*text.layout, text_width, code_line_px(look));
    const CodeMetrics cm = code_metrics(piece, text_height);
    text.origin = QPointF(ps::CODE_BLOCK.padding_horizontal, cm.text_top);
    text.colour = look.colours.body;
    text.box = QRectF(text.origin, QSizeF(text_width, text_height));
    m.box = QRectF(0, 0, width, cm.box_bottom);
    m.height = cm.height;
    m.fills.push_back({overhanging(m.box, piece), look.colours.subtle,
                       ps::CODE_BLOCK.corner_radius_rem * PREVIEW_REM_PX, m.box});
    m.texts.push_back(std::move(text));
    return m;
}

PieceModel build_table_row(const PreviewContent &c, const Piece &piece, const PreviewLook &look, double width)
{
    const ContentTable &table = c.tables[piece.table];
    const TableColumns columns = table_columns_at(table, width);
    const QColor border = look.colours.border;
    const int weight = piece.header ? ps::TABLE.header_weight : NORMAL_WEIGHT;
    const QFont font = look.text_font(look.font_px(ps::TABLE.cell_font_px), weight, false);
    PieceModel m;
    double text_height = cell_line_px(look); // an empty row still has one line
    // Cells that start past the frame's right edge are clipped away whole;
    // a table of thousands of columns lays out only the ones that show.
    int shown = 0;
    while (shown < columns.count && columns.cell_left(shown) < width) ++shown;
    for (int i = 0; i < shown; ++i) {
        const auto column = quint32(i);
        // A row may have fewer cells than the table has columns.
        const ContentCell cell = piece.begin + column < piece.end ? c.cells[piece.begin + column] : ContentCell{};
        const TableAlignment align =
            column < table.alignment_count ? c.alignments[table.first_alignment + column] : TableAlignment::None;
        PieceText text;
        text.layout = make_layout(display_text(c.bytes(cell.begin, cell.end)), font, alignment_of(align));
        apply_spans(*text.layout, c, cell.begin, cell.end, cell.span_begin, cell.span_end, look.palette);
        text_height = std::max(text_height, place_lines(*text.layout, columns.text_width, cell_line_px(look)));
        text.colour = look.colours.body;
        m.texts.push_back(std::move(text));
    }
    const RowMetrics rm = row_metrics(piece, text_height);
    const double bw = ps::TABLE.border_width;
    const double row_top = piece.first ? bw : 0;
    const double row_bottom = rm.box_bottom - (piece.last ? bw : 0);
    for (int i = 0; i < shown; ++i) {
        const double left = columns.cell_left(i) + (i > 0 ? bw : 0) + TableColumns::pad();
        PieceText &text = m.texts[size_t(i)];
        text.origin = QPointF(left, rm.text_top);
        text.box = QRectF(text.origin, QSizeF(columns.text_width, text_height));
    }
    m.box = QRectF(0, 0, width, rm.box_bottom);
    m.height = rm.height;
    const QRectF inner(bw, row_top, width - 2 * bw, row_bottom - row_top);
    if (piece.header) m.fills.push_back({inner, look.colours.subtle, 0, m.box});
    m.fills.push_back({QRectF(inner.left(), row_bottom - bw, inner.width(), bw), border, 0, m.box});
    for (int i = 1; i < shown; ++i)
        m.fills.push_back({QRectF(columns.cell_left(i), row_top, bw, inner.height()), border, 0, m.box});
    m.frame = PieceFrame{overhanging(m.box, piece), border, ps::TABLE.corner_radius_rem * PREVIEW_REM_PX};
    return m;
}

} // namespace

PreviewLook PreviewLook::make(const Palette &palette, const QFont &ui_font)
{
    PreviewLook look;
    look.set_palette(palette);
    look.ui_font = ui_font;
    look.mono_font = monospace_font(int(ps::CODE_BLOCK.font_px));
    const double size = 100;
    QFont ui = ui_font;
    ui.setPixelSize(int(size));
    look.ui_advance = QFontMetricsF(ui).averageCharWidth() / size;
    QFont mono = look.mono_font;
    mono.setPixelSize(int(size));
    look.mono_advance = QFontMetricsF(mono).horizontalAdvance(QLatin1Char('m')) / size;
    return look;
}

void PreviewLook::set_palette(const Palette &p)
{
    palette = p;
    colours = {to_qcolor(p.body),   to_qcolor(p.heading), to_qcolor(p.muted),
               to_qcolor(p.subtle), to_qcolor(p.border),  to_qcolor(p.quote_rule)};
}

QFont PreviewLook::text_font(int pixel_size, int weight, bool italic) const
{
    QFont f = ui_font;
    f.setPixelSize(pixel_size);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    return f;
}

PieceModel build_piece(const PreviewContent &content, const Piece &piece, const PreviewLook &look, double width)
{
    switch (piece.kind) {
    case PieceKind::Text: return build_text(content, piece, look, width);
    case PieceKind::Code: return build_code(content, piece, look, width);
    case PieceKind::TableRow: return build_table_row(content, piece, look, width);
    case PieceKind::Rule: {
        PieceModel m;
        m.box = QRectF(0, ps::RULE.margin_vertical, width, ps::RULE.height);
        m.height = 2 * ps::RULE.margin_vertical + ps::RULE.height;
        m.fills.push_back({m.box, look.colours.border, 0, m.box});
        return m;
    }
    case PieceKind::ListEnd: {
        PieceModel m;
        m.height = ps::LIST_END_BOTTOM_MARGIN_REM * PREVIEW_REM_PX;
        m.box = QRectF(0, 0, width, 0);
        return m;
    }
    }
    return {};
}

double estimate_piece_height(const PreviewContent &content, const Piece &piece, const PreviewLook &look,
                             double width)
{
    switch (piece.kind) {
    case PieceKind::Text: {
        const TextLook t = text_look(piece, look);
        const double text_width = width - t.box_left - t.text_left;
        const int lines = estimate_lines(piece.chars, piece.breaks, look.ui_advance * t.font_px, text_width);
        return t.top_margin + lines * t.font_px * t.line_height + t.below_text + t.bottom_margin;
    }
    case PieceKind::Code: {
        const double text_width = width - 2 * ps::CODE_BLOCK.padding_horizontal;
        const int lines = estimate_lines(piece.chars, piece.breaks, look.mono_advance * look.font_px(ps::CODE_BLOCK.font_px),
                                         text_width);
        return code_metrics(piece, lines * code_line_px(look)).height;
    }
    case PieceKind::TableRow: {
        const TableColumns columns = table_columns_at(content.tables[piece.table], width);
        const int lines = estimate_lines(piece.chars, piece.breaks, look.ui_advance * look.font_px(ps::TABLE.cell_font_px),
                                         columns.text_width);
        return row_metrics(piece, lines * cell_line_px(look)).height;
    }
    case PieceKind::Rule: return 2 * ps::RULE.margin_vertical + ps::RULE.height;
    case PieceKind::ListEnd: return ps::LIST_END_BOTTOM_MARGIN_REM * PREVIEW_REM_PX;
    }
    return 0;
}

PieceHit hit_piece(const PieceModel &model, QPointF local)
{
    PieceHit hit;
    if (model.texts.empty()) return hit;
    // Table cells: the one whose column holds x; text pieces have one.
    size_t t = 0;
    while (t + 1 < model.texts.size() && local.x() >= model.texts[t + 1].box.left() - TableColumns::pad()) ++t;
    const PieceText &text = model.texts[t];
    hit.text = int(t);
    const QTextLayout &layout = *text.layout;
    const int lines = layout.lineCount();
    if (lines == 0) return hit;
    const double y = local.y() - text.origin.y();
    int i = 0;
    // Lines sit centred in their line boxes: the gap between two is split.
    while (i + 1 < lines) {
        const QTextLine here = layout.lineAt(i), next = layout.lineAt(i + 1);
        if (y < (here.y() + here.height() + next.y()) / 2) break;
        ++i;
    }
    const QTextLine line = layout.lineAt(i);
    hit.offset = line.xToCursor(local.x() - text.origin.x());
    // A line that ends in a line break: the caret goes before the break.
    const int end = line.textStart() + line.textLength();
    if (hit.offset >= end && end > line.textStart() && layout.text().at(end - 1) == QChar(QChar::LineSeparator))
        hit.offset = end - 1;
    return hit;
}

QRectF caret_rect(const PieceModel &model, int text, int offset)
{
    if (text < 0 || size_t(text) >= model.texts.size()) return model.box;
    const PieceText &t = model.texts[size_t(text)];
    const QTextLine line = t.layout->lineForTextPosition(offset);
    if (!line.isValid()) return QRectF(t.origin, QSizeF(1, t.box.height()));
    const double x = line.cursorToX(offset);
    return QRectF(t.origin + QPointF(x, line.y()), QSizeF(1, line.height()));
}

void PieceModel::paint(QPainter &painter, QPointF at,
                       const std::vector<std::vector<QTextLayout::FormatRange>> &marks) const
{
    painter.save();
    painter.translate(at);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (frame) {
        QPainterPath shape;
        shape.addRoundedRect(frame->rect, frame->radius, frame->radius);
        painter.setClipRect(box);
        painter.setClipPath(shape, Qt::IntersectClip);
    }
    for (const PieceFill &f : fills) {
        if (f.radius > 0) {
            painter.save();
            painter.setClipRect(f.clip, Qt::IntersectClip);
            painter.setPen(Qt::NoPen);
            painter.setBrush(f.colour);
            painter.drawRoundedRect(f.rect, f.radius, f.radius);
            painter.restore();
        } else {
            painter.fillRect(f.rect.intersected(f.clip), f.colour);
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const PieceText &t = texts[i];
        painter.setPen(t.colour);
        if (i < marks.size() && !marks[i].empty())
            t.layout->draw(&painter, t.origin, QList<QTextLayout::FormatRange>(marks[i].begin(), marks[i].end()));
        else
            t.layout->draw(&painter, t.origin);
    }
    if (frame) {
        painter.setClipRect(box);
        painter.setPen(QPen(frame->colour, ps::TABLE.border_width));
        painter.setBrush(Qt::NoBrush);
        const double half = ps::TABLE.border_width / 2;
        painter.drawRoundedRect(frame->rect.adjusted(half, half, -half, -half), frame->radius - half,
                                frame->radius - half);
    }
    painter.restore();
}

} // namespace lumen
