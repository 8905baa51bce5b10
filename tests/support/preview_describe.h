#pragma once
// Everything a preview document shows, piece by piece, as text: kinds,
// margins, levels, sizes, source lines, keys, each piece's text, spans
// (relative to the piece, so the numbering of a part's content does not
// show) and the styles in the order they are used. Two documents that show
// the same thing describe the same, however they are cut into parts; the
// fuzz targets and the whole-window tests compare renders with it.
#include "preview/document.h"

#include <QByteArray>
#include <vector>

namespace lumen::test {

inline QByteArray preview_bytes(const PreviewContent &c, quint32 begin, quint32 end)
{
    const std::string_view b = c.bytes(begin, end);
    return QByteArray(b.data(), qsizetype(b.size()));
}

inline QByteArray preview_spans(const PreviewContent &c, quint32 base, quint32 begin, quint32 end,
                                std::vector<RunStyle> &styles)
{
    QByteArray out;
    for (quint32 s = begin; s < end; ++s) {
        const ContentSpan &span = c.spans[s];
        out += " [" + QByteArray::number(qint64(span.start) - base) + ',' + QByteArray::number(qint64(span.end) - base)
            + ']';
        styles.push_back(*c.styles[span.style]);
    }
    return out;
}

inline QByteArray describe_piece(const PreviewContent &c, const Piece &p, std::vector<RunStyle> &styles)
{
    QByteArray out = "piece " + QByteArray::number(int(p.kind)) + ' ' + QByteArray::number(int(p.block))
        + (p.in_quote ? " quote" : "") + (p.header ? " header" : "") + (p.first ? " first" : "")
        + (p.last ? " last" : "") + " level " + QByteArray::number(p.level) + " depth " + QByteArray::number(p.depth)
        + " size " + QByteArray::number(p.chars) + '/' + QByteArray::number(p.breaks) + " lines "
        + QByteArray::number(p.first_line) + '-' + QByteArray::number(p.last_line) + " key " + QByteArray::number(p.key);
    if (p.kind == PieceKind::Text || p.kind == PieceKind::Code) {
        const auto [span_begin, span_end] = spans_touching(c, p.begin, p.end);
        out += " text " + preview_bytes(c, p.begin, p.end) + preview_spans(c, p.begin, span_begin, span_end, styles);
    } else if (p.kind == PieceKind::TableRow) {
        const ContentTable &t = c.tables[p.table];
        out += " columns " + QByteArray::number(t.columns) + " align";
        for (quint32 a = 0; a < t.alignment_count; ++a) out += ' ' + QByteArray::number(int(c.alignments[t.first_alignment + a]));
        for (quint32 i = p.begin; i < p.end; ++i) {
            const ContentCell &cell = c.cells[i];
            out += " | " + preview_bytes(c, cell.begin, cell.end)
                + preview_spans(c, cell.begin, cell.span_begin, cell.span_end, styles);
        }
    }
    return out + '\n';
}

// The document's pieces with their lines shifted into the document.
inline QByteArray describe_document(const PreviewDocument &d, std::vector<RunStyle> &styles)
{
    QByteArray out;
    for (int i = 0; i < d.piece_count(); ++i) {
        const PieceRef r = d.piece(i);
        out += describe_piece(*r.content, r.piece, styles);
    }
    return out;
}

inline QByteArray describe_content(const PreviewContent &c, std::vector<RunStyle> &styles)
{
    QByteArray out;
    for (const Piece &p : c.pieces) out += describe_piece(c, p, styles);
    return out;
}

} // namespace lumen::test
