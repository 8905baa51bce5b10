/*
 * Turns Markdown text or edits into one PreviewContent while recompiling only the sections that
 * changed. SectionedRender::render brings its sections up to date, and the callback given to them
 * in the constructor compiles a section's blocks into content numbered from zero. join_preview
 * then copies those contents one after another, shifting their indices to fit the joined arrays.
 * The kept contents are only read, so the next render can join them again.
 */
#include "view/preview_renderer_sections.h"

#include <algorithm>
#include <utility>

namespace lumen {

PreviewContent join_preview(const std::vector<ContentPart> &parts, const Palette &palette, PreviewContent storage)
{
    PreviewContent out = std::move(storage);
    out.text.resize(0); // keeps its buffer, unlike clear()
    out.spans.clear(), out.styles.clear(), out.cells.clear(), out.tables.clear(), out.alignments.clear();
    out.pieces.clear();
    out.palette = palette;
    // Totals come first so that each array grows at most once, however many parts there are.
    size_t text = 0, spans = 0, cells = 0, tables = 0, alignments = 0, pieces = 0;
    for (const ContentPart &part : parts) {
        const PreviewContent &c = *part.content;
        text += size_t(c.text.size()), spans += c.spans.size(), cells += c.cells.size();
        tables += c.tables.size(), alignments += c.alignments.size(), pieces += c.pieces.size();
    }
    out.text.reserve(qsizetype(text));
    out.spans.reserve(spans);
    out.cells.reserve(cells);
    out.tables.reserve(tables);
    out.alignments.reserve(alignments);
    out.pieces.reserve(pieces);

    std::vector<quint32> style_map;
    for (const ContentPart &part : parts) {
        const PreviewContent &c = *part.content;
        // Read before this part appends anything: with 10 characters already joined, a span at
        // 2..5 lands at 12..15.
        const auto text_base = quint32(out.text.size()), span_base = quint32(out.spans.size());
        const auto cell_base = quint32(out.cells.size()), table_base = quint32(out.tables.size());
        const auto alignment_base = quint32(out.alignments.size());
        // A document uses a handful of styles; each part's are looked up once.
        style_map.resize(c.styles.size());
        // Maps the part's style numbers to the joined ones: with {A} joined, a part's {B, A} maps
        // to {1, 0} and B is appended. The index is taken before push_back, which may invalidate
        // the iterator.
        for (size_t i = 0; i < c.styles.size(); ++i) {
            const auto it = std::find(out.styles.begin(), out.styles.end(), c.styles[i]);
            style_map[i] = quint32(it - out.styles.begin());
            if (it == out.styles.end()) out.styles.push_back(c.styles[i]);
        }
        out.text.append(c.text);
        for (const ContentSpan &s : c.spans) out.spans.push_back({s.start + text_base, s.end + text_base, style_map[s.style]});
        for (const ContentCell &cell : c.cells)
            out.cells.push_back({cell.begin + text_base, cell.end + text_base, cell.span_begin + span_base,
                                 cell.span_end + span_base});
        for (const ContentTable &t : c.tables)
            out.tables.push_back({t.first_alignment + alignment_base, t.alignment_count, t.columns});
        out.alignments.insert(out.alignments.end(), c.alignments.begin(), c.alignments.end());
        for (Piece p : c.pieces) {
            // A table row's range counts cells, while a text or code range counts characters, so
            // each needs its own base. Other kinds keep their ranges.
            if (p.kind == PieceKind::TableRow) {
                p.begin += cell_base, p.end += cell_base, p.table += table_base;
            } else if (p.kind == PieceKind::Text || p.kind == PieceKind::Code) {
                p.begin += text_base, p.end += text_base;
                p.span_begin += span_base, p.span_end += span_base;
            }
            if (p.first_line) p.first_line += part.line_shift, p.last_line += part.line_shift;
            out.pieces.push_back(p);
        }
    }
    return out;
}

SectionedRender::SectionedRender()
    : sections_([](std::vector<PreviewBlock> &&blocks) -> std::shared_ptr<const void> {
          // The palette only colours spans; join_preview sets the content's own.
          auto content = std::make_shared<PreviewContent>(compile_preview(blocks, Palette{}));
          // Kept until the section changes: without the room left for growth.
          content->spans.shrink_to_fit();
          content->pieces.shrink_to_fit();
          content->styles.shrink_to_fit();
          content->cells.shrink_to_fit();
          return std::shared_ptr<const PreviewContent>(std::move(content));
      })
{
}

// Returns nullopt when the edits cannot be applied; nothing is joined then.
std::optional<PreviewContent> SectionedRender::render(RenderInput input, const Palette &palette)
{
    if (input.edits) {
        if (!sections_.apply(*input.edits, palette)) return std::nullopt;
    } else {
        const QByteArray utf8 = input.text.toUtf8();
        // Drops this reference before the parse, which needs only the UTF-8 copy.
        input.text = QString();
        sections_.update(utf8, palette);
    }
    // The parts borrow the sections' contents, so they must be joined before the sections change
    // again.
    std::vector<ContentPart> parts;
    parts.reserve(sections_.sections().size());
    for (const PreviewSections::Section &s : sections_.sections())
        parts.push_back({static_cast<const PreviewContent *>(s.kept.get()), s.first_line - 1});
    return join_preview(parts, palette, std::exchange(spare_, PreviewContent{}));
}

} // namespace lumen
