#include "view/preview_pieces.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

namespace lumen {

namespace {

// 64-bit key of what a piece draws. A collision would only show a stale
// layout for one piece until the next edit; at 64 bits it does not happen.
class Hasher {
public:
    void add(quint64 v)
    {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
    }
    void add(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const Hsla &c)
    {
        add(c.h), add(c.s), add(c.l), add(c.a);
    }
    template <typename T> void add(const std::optional<T> &v)
    {
        add(quint64(v.has_value()));
        if (v) add(*v);
    }
    void add(bool v) { add(quint64(v)); }
    void add(int v) { add(quint64(qint64(v))); }
    void add(const Underline &u)
    {
        add(u.thickness_px), add(u.colour), add(u.wavy);
    }
    void add(const Strikethrough &s)
    {
        add(s.thickness_px), add(s.colour);
    }
    void add(const char *data, qsizetype size)
    {
        add(quint64(size));
        add(quint64(qHashBits(data, size_t(size), 0x5eed)));
    }
    void add(const StyledText &t)
    {
        add(t.text.constData(), t.text.size());
        add(quint64(t.spans.size()));
        for (const StyledSpan &s : t.spans) {
            add(quint64(s.start)), add(quint64(s.end));
            const RunStyle &r = s.style;
            add(r.colour), add(r.font_weight), add(r.italic), add(r.background);
            add(r.underline), add(r.strikethrough);
        }
    }
    quint64 value() const { return h_; }

private:
    quint64 h_ = 0x243f6a8885a308d3ull;
};

quint32 newline_count(const char *data, qsizetype size)
{
    return quint32(std::count(data, data + size, '\n'));
}

void add_text_piece(std::vector<Piece> &out, const PreviewBlock &b, quint32 index)
{
    Piece p;
    p.block = index;
    p.kind = PieceKind::Text;
    p.chars = quint32(b.content.text.size());
    p.breaks = newline_count(b.content.text.constData(), b.content.text.size());
    Hasher h;
    h.add(int(b.kind)), h.add(b.level), h.add(b.depth), h.add(b.in_quote);
    h.add(b.content);
    p.key = h.value();
    out.push_back(p);
}

void add_code_pieces(std::vector<Piece> &out, const PreviewBlock &b, quint32 index)
{
    const QByteArray &text = b.content.text;
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype begin = 0;
    bool first = true;
    for (;;) {
        // Find the end of CODE_LINES_PER_PIECE lines; the rest forms the last run.
        qsizetype end = begin;
        int lines = 0;
        bool last = true;
        while (end < size) {
            const void *nl = std::memchr(data + end, '\n', size_t(size - end));
            if (!nl) {
                end = size;
                break;
            }
            end = static_cast<const char *>(nl) - data;
            if (++lines == CODE_LINES_PER_PIECE && end + 1 < size) {
                last = false;
                break;
            }
            ++end;
        }
        if (last) end = size;
        Piece p;
        p.block = index;
        p.kind = PieceKind::Code;
        p.begin = quint32(begin);
        p.end = quint32(end);
        p.first = first;
        p.last = last;
        p.chars = quint32(end - begin);
        p.breaks = newline_count(data + begin, end - begin);
        Hasher h;
        h.add(quint64(PieceKind::Code)), h.add(first), h.add(last);
        h.add(data + begin, end - begin);
        p.key = h.value();
        out.push_back(p);
        if (last) return;
        begin = end + 1; // the line break between two runs
        first = false;
    }
}

void add_table_pieces(std::vector<Piece> &out, const PreviewBlock &b, quint32 index)
{
    const int columns = table_columns(b);
    Hasher shared;
    shared.add(quint64(PieceKind::TableRow)), shared.add(columns);
    for (TableAlignment a : b.alignments) shared.add(quint64(a));
    const size_t rows = b.rows.size();
    for (size_t r = 0; r < rows; ++r) {
        const TableRow &row = b.rows[r];
        Piece p;
        p.block = index;
        p.kind = PieceKind::TableRow;
        p.begin = quint32(r);
        p.first = r == 0;
        p.last = r + 1 == rows;
        Hasher h = shared;
        h.add(p.first), h.add(p.last), h.add(row.header);
        h.add(quint64(row.cells.size()));
        for (const StyledText &cell : row.cells) {
            p.chars = std::max(p.chars, quint32(cell.text.size()));
            p.breaks = std::max(p.breaks, newline_count(cell.text.constData(), cell.text.size()));
            h.add(cell);
        }
        p.key = h.value();
        out.push_back(p);
    }
}

} // namespace

int table_columns(const PreviewBlock &table)
{
    if (!table.alignments.empty()) return int(table.alignments.size());
    size_t widest = 0;
    for (const TableRow &row : table.rows) widest = std::max(widest, row.cells.size());
    return int(widest);
}

std::vector<Piece> split_into_pieces(const std::vector<PreviewBlock> &blocks)
{
    std::vector<Piece> out;
    out.reserve(blocks.size() + blocks.size() / 4);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const PreviewBlock &b = blocks[i];
        const auto index = quint32(i);
        switch (b.kind) {
        case BlockKind::CodeBlock: add_code_pieces(out, b, index); break;
        case BlockKind::Table:
            // A table without rows draws nothing; the parser never makes one.
            if (!b.rows.empty()) add_table_pieces(out, b, index);
            break;
        case BlockKind::ListEnd:
        case BlockKind::Rule: {
            Piece p;
            p.block = index;
            p.kind = b.kind == BlockKind::Rule ? PieceKind::Rule : PieceKind::ListEnd;
            Hasher h;
            h.add(quint64(p.kind));
            p.key = h.value();
            out.push_back(p);
            break;
        }
        default: add_text_piece(out, b, index); break;
        }
    }
    return out;
}

} // namespace lumen
