/*
 * Flattens a list of blocks into the pieces the preview scrolls through, in block order. Code and
 * text-like blocks are cut into runs by next_cut, each run starting where the last one said to;
 * tables go row by row, and rules and list ends give one piece each. Every piece gets its key from
 * a Hasher fed in a fixed order, with spans looked up by spans_within. No state outlives a call,
 * so a run whose content did not change comes out with the same key next time.
 */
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
    // Mixes the old state into each step, so the order of the add calls counts as well as their
    // values.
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
        // The flag goes in first, so that a missing value and a present zero give different keys.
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
        // With the size ahead of the bytes, the cells "ab", "c" and "a", "bc" feed different
        // values. The fixed seed keeps the hash the same from one call to the next.
        add(quint64(size));
        add(quint64(qHashBits(data, size_t(size), 0x5eed)));
    }
    quint64 value() const { return h_; }

private:
    quint64 h_ = 0x243f6a8885a308d3ull;
};

quint32 newline_count(const char *data, qsizetype size)
{
    return quint32(std::count(data, data + size, '\n'));
}

// Where the run starting at `begin` ends, and where the next one starts.
struct Cut {
    qsizetype end;
    qsizetype next; // == size: this run is the last
};

Cut next_cut(const char *data, qsizetype size, qsizetype begin, bool code)
{
    const quint32 rate = code ? CODE_CUT_RATE : TEXT_CUT_RATE;
    constexpr quint32 FNV_BASIS = 2166136261u, FNV_PRIME = 16777619u;
    // An empty word leaves this at FNV_BASIS, a multiple of neither rate, so a blank line or a
    // second space in a row can end a run only by the size limit.
    quint32 word = FNV_BASIS; // hash of the bytes since the last separator
    for (qsizetype pos = begin; pos < size; ++pos) {
        const char c = data[pos];
        if (c == '\n' || (c == ' ' && !code)) {
            // A final line break stays in the last run: it draws an empty line.
            const qsizetype length = pos - begin;
            // Requiring a byte after the separator means a cut never leaves an empty run behind.
            // With begin 0, a line break at 600 gives {600, 601} and drops out of both runs; a
            // space there gives {601, 601} and stays in the earlier one.
            if (pos + 1 < size && ((length >= PIECE_MIN_BYTES && word % rate == 0) || length >= PIECE_MAX_BYTES))
                return c == '\n' ? Cut{pos, pos + 1} : Cut{pos + 1, pos + 1};
            word = FNV_BASIS;
            continue;
        }
        word = (word ^ static_cast<unsigned char>(c)) * FNV_PRIME;
        // Reached inside an overlong word or code line. A three-byte character starting at begin +
        // 8191 has its second byte here, so the cut steps back to 8191. Stopping at begin + 1
        // keeps the run from being empty, even on malformed bytes.
        if (pos - begin >= PIECE_MAX_BYTES) {
            qsizetype cut = pos; // not inside a UTF-8 sequence
            while (cut > begin + 1 && (static_cast<unsigned char>(data[cut]) & 0xC0) == 0x80) --cut;
            return {cut, cut};
        }
    }
    return {size, size};
}

void add_spans(Hasher &h, const StyledText &t, qsizetype begin, qsizetype end)
{
    for (const StyledSpan &s : spans_within(t, begin, end)) {
        // Clipped to the run and counted from its start: a span 90 to 130 in the run 100 to 200
        // goes in as 0 to 30. Text inserted further up then leaves the key alone.
        h.add(quint64(std::max(s.start, begin) - begin)), h.add(quint64(std::min(s.end, end) - begin));
        const RunStyle &r = s.style;
        h.add(r.colour), h.add(r.font_weight), h.add(r.italic), h.add(r.background);
        h.add(r.underline), h.add(r.strikethrough);
    }
}

// Text and code blocks: one piece per run.
void add_runs(std::vector<Piece> &out, const PreviewBlock &b, quint32 index)
{
    const bool code = b.kind == BlockKind::CodeBlock;
    const QByteArray &text = b.content.text;
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype begin = 0;
    bool first = true;
    for (;;) {
        // Short text skips the scan, and empty text still yields one piece, with begin and end
        // both 0.
        const Cut cut = size <= PIECE_MAX_BYTES ? Cut{size, size} : next_cut(data, size, begin, code);
        Piece p;
        p.block = index;
        p.kind = code ? PieceKind::Code : PieceKind::Text;
        p.begin = quint32(begin);
        p.end = quint32(cut.end);
        p.first = first;
        p.last = cut.end == size;
        p.chars = quint32(cut.end - begin);
        p.breaks = newline_count(data + begin, cut.end - begin);
        // The block index and byte offsets stay out of the key, so a run that merely moved keeps
        // it. First and last go in because they decide the margins and padding drawn.
        Hasher h;
        h.add(quint64(p.kind)), h.add(int(b.kind)), h.add(b.level), h.add(b.depth), h.add(b.in_quote);
        h.add(p.first), h.add(p.last);
        h.add(data + begin, cut.end - begin);
        add_spans(h, b.content, begin, cut.end);
        p.key = h.value();
        out.push_back(p);
        if (p.last) return;
        begin = cut.next;
        first = false;
    }
}

void add_table_pieces(std::vector<Piece> &out, const PreviewBlock &b, quint32 index)
{
    const int columns = table_columns(b);
    // Copied as the start of each row's hash, so a change to the column count or an alignment
    // gives every row a new key.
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
            // Cells sit side by side, so sizes are maxima, not sums, and the two may come from
            // different cells: "abcdef" beside "a\nb" gives 6 chars and 1 break.
            p.chars = std::max(p.chars, quint32(cell.text.size()));
            p.breaks = std::max(p.breaks, newline_count(cell.text.constData(), cell.text.size()));
            h.add(cell.text.constData(), cell.text.size());
            // add_spans writes no count of its own; this one marks where a cell's spans stop and
            // the next cell's data begins.
            h.add(quint64(cell.spans.size()));
            add_spans(h, cell, 0, cell.text.size());
        }
        p.key = h.value();
        out.push_back(p);
    }
}

} // namespace

std::span<const StyledSpan> spans_within(const StyledText &text, qsizetype begin, qsizetype end)
{
    // Spans are in order and never overlap, so their ends are in order too.
    const auto first = std::partition_point(text.spans.begin(), text.spans.end(),
                                            [&](const StyledSpan &s) { return s.end <= begin; });
    // For bytes 10 to 20, a span 5 to 10 or 20 to 22 is left out and 19 to 25 is kept whole;
    // callers clip it. The result points into text.spans and must not outlive it or a change to
    // it.
    auto last = first;
    while (last != text.spans.end() && last->start < end) ++last;
    return {first, last};
}

int table_columns(const PreviewBlock &table)
{
    // Alignments win even when a row has more cells. With neither alignments nor rows the result
    // is 0.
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
        case BlockKind::CodeBlock: add_runs(out, b, index); break;
        case BlockKind::Table:
            // A table without rows draws nothing; the parser never makes one.
            if (!b.rows.empty()) add_table_pieces(out, b, index);
            break;
        case BlockKind::ListEnd:
        case BlockKind::Rule: {
            Piece p;
            p.block = index;
            p.kind = b.kind == BlockKind::Rule ? PieceKind::Rule : PieceKind::ListEnd;
            // Only the kind is hashed, so all rules share one key, as do all list ends.
            Hasher h;
            h.add(quint64(p.kind));
            p.key = h.value();
            out.push_back(p);
            break;
        }
        default: add_runs(out, b, index); break;
        }
    }
    return out;
}

} // namespace lumen
