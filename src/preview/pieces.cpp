/*
 * Compiles parsed blocks into one flat content: text, spans, links and table cells go into shared
 * arrays, and pieces refer to them by offset. compile_preview() feeds the blocks in order to one
 * Compiler, which places a text first, then cuts it into pieces and gives each a key hashed from
 * what it draws. Keys leave out lines and offsets, so pieces can be matched between two
 * compilations. Styles are shared across the process through shared_style(), while link_at() and
 * spans_touching() search the finished arrays.
 */
#include "preview/pieces.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace lumen {

namespace {

// 64-bit key of what a piece draws. A collision would only show a stale
// layout for one piece until the next edit; at 64 bits it does not happen.
class Hasher {
public:
    // The state so far enters each step, so the same values added in another order give another
    // key.
    void add(quint64 v)
    {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
    }
    void add(double v)
    {
        // Hashes the bit pattern: 0.0 and -0.0 compare equal but hash differently.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(ColourRole c) { add(quint64(c)); }
    template <typename T> void add(const std::optional<T> &v)
    {
        // The flag goes in first, so an absent value and a present zero do not hash alike.
        add(quint64(v.has_value()));
        if (v) add(*v);
    }
    void add(bool v) { add(quint64(v)); }
    void add(int v) { add(quint64(qint64(v))); }
    void add(const Underline &u) { add(u.thickness_px), add(u.colour), add(u.wavy); }
    void add(const Strikethrough &s) { add(s.thickness_px), add(s.colour); }
    void add(const RunStyle &r)
    {
        add(r.colour), add(r.font_weight), add(r.italic), add(r.background);
        add(r.underline), add(r.strikethrough);
    }
    void add(std::string_view bytes)
    {
        // The length keeps neighbouring texts apart: "ab" then "c" must not hash like "a" then
        // "bc".
        add(quint64(bytes.size()));
        add(quint64(qHashBits(bytes.data(), bytes.size(), 0x5eed)));
    }
    quint64 value() const { return h_; }

private:
    quint64 h_ = 0x243f6a8885a308d3ull;
};

quint32 newline_count(std::string_view bytes) { return quint32(std::count(bytes.begin(), bytes.end(), '\n')); }

// Capped before the narrowing to 16 bits, which alone would wrap 65,537 round to 1.
quint16 rough(quint32 n) { return quint16(std::min(n, Piece::ROUGH_MAX)); }

// Where the run starting at `begin` ends, and where the next one starts.
struct Cut {
    qsizetype end;
    // Lies beyond `end` only when the cut consumed a line break; a space stays in the run it ends.
    qsizetype next;
};

// Lets the text itself choose the cuts: once a run has PIECE_MIN_BYTES, a separator ends it if the
// hash of the word before it (in code, of the line) is divisible by the rate. Cuts thus depend on
// nearby bytes rather than on the distance from the block's start, so after an edit later cuts
// tend to fall where they did and their pieces keep their keys. At PIECE_MAX_BYTES a run is cut
// even inside a word.
Cut next_cut(const char *data, qsizetype size, qsizetype begin, bool code)
{
    const quint32 rate = code ? CODE_CUT_RATE : TEXT_CUT_RATE;
    constexpr quint32 FNV_BASIS = 2166136261u, FNV_PRIME = 16777619u;
    quint32 word = FNV_BASIS; // hash of the bytes since the last separator
    for (qsizetype pos = begin; pos < size; ++pos) {
        const char c = data[pos];
        if (c == '\n' || (c == ' ' && !code)) {
            // A final line break stays in the last run: it draws an empty line.
            const qsizetype length = pos - begin;
            if (pos + 1 < size && ((length >= PIECE_MIN_BYTES && word % rate == 0) || length >= PIECE_MAX_BYTES))
                return c == '\n' ? Cut{pos, pos + 1} : Cut{pos + 1, pos + 1};
            word = FNV_BASIS;
            continue;
        }
        word = (word ^ static_cast<unsigned char>(c)) * FNV_PRIME;
        if (pos - begin >= PIECE_MAX_BYTES) {
            // Steps back over continuation bytes to the first byte of a character. Stopping at
            // begin + 1 leaves at least one byte in the run, so the loop in runs() always
            // advances.
            qsizetype cut = pos; // not inside a UTF-8 sequence
            while (cut > begin + 1 && (static_cast<unsigned char>(data[cut]) & 0xC0) == 0x80) --cut;
            return {cut, cut};
        }
    }
    // Only this return has `end` equal to `size`, which is how runs() recognises the last run.
    return {size, size};
}

// Appends blocks to a content that must start without styles, because style_keys_ runs parallel to
// its style list. The content is held by reference and has to outlive the compiler.
class Compiler {
public:
    explicit Compiler(PreviewContent &out) : out_(out) {}

    void block(const PreviewBlock &b)
    {
        switch (b.kind) {
        case BlockKind::CodeBlock:
        case BlockKind::Paragraph:
        case BlockKind::Heading:
        case BlockKind::ListItem:
        case BlockKind::TrailingText: runs(b); break;
        case BlockKind::Table: table(b); break;
        case BlockKind::ListEnd:
        case BlockKind::Rule: {
            Piece p;
            p.kind = b.kind == BlockKind::Rule ? PieceKind::Rule : PieceKind::ListEnd;
            p.first_line = b.first_line;
            p.last_line = b.last_line;
            // Only the kind is hashed, so all rules share one key and all list ends another,
            // wherever they stand.
            Hasher h;
            h.add(quint64(p.kind));
            p.key = h.value();
            out_.pieces.push_back(p);
            break;
        }
        }
    }

private:
    // Appends a styled text; returns its first byte and its span range.
    struct Placed {
        quint32 begin, span_begin, span_end;
    };
    // Offsets inside the text become offsets into the whole content: a span 3 to 5 in a text
    // placed at 100 is stored as 103 to 105.
    Placed place(const StyledText &t)
    {
        const auto base = quint32(out_.text.size());
        out_.text.append(t.text);
        const auto first_span = quint32(out_.spans.size());
        for (const StyledSpan &s : t.spans)
            out_.spans.push_back({base + quint32(s.start), base + quint32(s.end), style_index(s.style)});
        for (const LinkSpan &l : t.links) {
            const auto destination = quint32(out_.destinations.size());
            out_.destinations.append(l.destination);
            out_.links.push_back({base + quint32(l.start), base + quint32(l.end), destination,
                                  quint32(out_.destinations.size())});
        }
        return {base, first_span, quint32(out_.spans.size())};
    }

    // Styles are few; a document repeats the same handful.
    quint32 style_index(const RunStyle &style)
    {
        // Tries the style used last before searching the list; the bound check covers the first
        // call, when the list is empty.
        if (last_style_ < out_.styles.size() && *out_.styles[last_style_] == style) return last_style_;
        const auto it = std::find_if(out_.styles.begin(), out_.styles.end(),
                                     [&](const RunStyle *s) { return *s == style; });
        // For a new style this is the list's old size, the very index the push below gives it.
        last_style_ = quint32(it - out_.styles.begin());
        if (it == out_.styles.end()) {
            Hasher h;
            h.add(style);
            out_.styles.push_back(shared_style(style, h.value()));
            style_keys_.push_back(h.value());
        }
        return last_style_;
    }

    // Bytes and spans of [begin, end), the spans relative to `begin` and
    // clipped to it, as a key must see them.
    void add_text(Hasher &h, quint32 begin, quint32 end, quint32 span_begin, quint32 span_end)
    {
        // Links stay out of the key: a changed destination alone leaves it as it was.
        h.add(out_.bytes(begin, end));
        h.add(quint64(span_end - span_begin));
        for (quint32 i = span_begin; i < span_end; ++i) {
            const ContentSpan &s = out_.spans[i];
            // A span 90 to 120 seen from a run 100 to 150 counts as 0 to 20. The style's hash is
            // used instead of its index, which depends on the order styles were first met in this
            // content.
            h.add(quint64(std::max(s.start, begin) - begin)), h.add(quint64(std::min(s.end, end) - begin));
            h.add(style_keys_[s.style]);
        }
    }

    // The spans of [span_begin, span_end) that touch bytes [begin, end).
    std::pair<quint32, quint32> spans_within(quint32 span_begin, quint32 span_end, quint32 begin, quint32 end) const
    {
        // Spans are in order and never overlap, so their ends are in order too.
        const auto spans = out_.spans.begin();
        // A span ending exactly at `begin` does not touch the run and is skipped.
        const auto first = std::partition_point(spans + span_begin, spans + span_end,
                                                [&](const ContentSpan &s) { return s.end <= begin; });
        auto last = first;
        while (last != spans + span_end && last->start < end) ++last;
        return {quint32(first - spans), quint32(last - spans)};
    }

    // Text and code blocks: one piece per run.
    void runs(const PreviewBlock &b)
    {
        const bool code = b.kind == BlockKind::CodeBlock;
        const Placed placed = place(b.content);
        const char *data = b.content.text.constData();
        const qsizetype size = b.content.text.size();
        qsizetype begin = 0;
        // A code block's content starts below its opening fence, if it has
        // one: then the block has more lines than its text.
        const int code_lines = code ? int(b.content.text.count('\n')) : 0;
        int line = code && b.last_line - b.first_line + 1 > code_lines ? b.first_line + 1 : b.first_line;
        for (bool first = true;; first = false) {
            // A text that fits in one piece is never searched for cuts. An empty one gives a
            // single empty piece, both first and last.
            const Cut cut = size <= PIECE_MAX_BYTES ? Cut{size, size} : next_cut(data, size, begin, code);
            Piece p;
            p.kind = code ? PieceKind::Code : PieceKind::Text;
            p.block = b.kind;
            p.in_quote = b.in_quote;
            p.level = quint8(std::clamp(b.level, 0, 6));
            p.depth = b.depth;
            p.first = first;
            p.last = cut.end == size;
            p.begin = placed.begin + quint32(begin);
            p.end = placed.begin + quint32(cut.end);
            const auto [span_begin, span_end] = spans_within(placed.span_begin, placed.span_end, p.begin, p.end);
            const quint32 breaks = newline_count(out_.bytes(p.begin, p.end));
            // Counts bytes, so a two-byte character counts twice.
            p.chars = rough(p.end - p.begin);
            p.breaks = rough(breaks);
            if (code) {
                p.first_line = std::min(line, b.last_line);
                p.last_line = std::clamp(line + int(breaks) - (p.last && breaks > 0 ? 1 : 0), p.first_line,
                                         b.last_line);
                line += int(breaks) + (cut.next > cut.end ? 1 : 0); // the cut took a line break
            } else {
                p.first_line = b.first_line;
                p.last_line = b.last_line;
            }
            Hasher h;
            // Lines and offsets are left out on purpose: a piece that merely moved keeps its key,
            // and unchanged_ends() still matches it.
            h.add(quint64(p.kind)), h.add(int(p.block)), h.add(int(p.level)), h.add(p.depth), h.add(bool(p.in_quote));
            h.add(bool(p.first)), h.add(bool(p.last));
            add_text(h, p.begin, p.end, span_begin, span_end);
            p.key = h.value();
            out_.pieces.push_back(p);
            if (p.last) return;
            begin = cut.next;
        }
    }

    void table(const PreviewBlock &b)
    {
        // A table without rows draws nothing; the parser never makes one.
        if (b.rows.empty()) return;
        ContentTable t;
        t.first_alignment = quint32(out_.alignments.size());
        t.alignment_count = quint32(b.alignments.size());
        size_t widest = 0;
        for (const TableRow &row : b.rows) widest = std::max(widest, row.cells.size());
        // Without alignments the widest row decides: rows of 2 and 3 cells make 3 columns.
        t.columns = b.alignments.empty() ? quint32(widest) : t.alignment_count;
        out_.alignments.insert(out_.alignments.end(), b.alignments.begin(), b.alignments.end());
        const auto index = quint32(out_.tables.size());
        out_.tables.push_back(t);

        // The start of every row's key: a changed column count or alignment renews all rows, a
        // changed cell text just its own.
        Hasher shared;
        shared.add(quint64(PieceKind::TableRow)), shared.add(quint64(t.columns));
        for (TableAlignment a : b.alignments) shared.add(quint64(a));
        for (size_t r = 0; r < b.rows.size(); ++r) {
            const TableRow &row = b.rows[r];
            Piece p;
            p.kind = PieceKind::TableRow;
            p.table = index;
            p.header = row.header;
            p.first = r == 0;
            p.last = r + 1 == b.rows.size();
            // For a table row, `begin` and `end` index the cell list, not the text.
            p.begin = quint32(out_.cells.size());
            p.first_line = p.last_line = row.line;
            Hasher h = shared;
            h.add(bool(p.first)), h.add(bool(p.last)), h.add(bool(p.header));
            h.add(quint64(row.cells.size()));
            quint32 chars = 0, breaks = 0;
            for (const StyledText &cell : row.cells) {
                const Placed placed = place(cell);
                const auto end = quint32(out_.text.size());
                out_.cells.push_back({placed.begin, end, placed.span_begin, placed.span_end});
                // Cells stand side by side, so the largest counts, not the sum. The two maxima may
                // come from different cells: 40 bytes with 1 break beside 10 bytes with 3 give 40
                // and 3.
                chars = std::max(chars, end - placed.begin);
                breaks = std::max(breaks, newline_count(out_.bytes(placed.begin, end)));
                add_text(h, placed.begin, end, placed.span_begin, placed.span_end);
            }
            p.chars = rough(chars);
            p.breaks = rough(breaks);
            p.end = quint32(out_.cells.size());
            p.key = h.value();
            out_.pieces.push_back(p);
        }
    }

    PreviewContent &out_;
    std::vector<quint64> style_keys_; // per style: its hash, for piece keys
    quint32 last_style_ = 0;
};

qsizetype text_size(const PreviewBlock &b)
{
    qsizetype size = b.content.text.size();
    for (const TableRow &row : b.rows)
        for (const StyledText &cell : row.cells) size += cell.text.size();
    return size;
}

} // namespace

// Relies on links being in order and not overlapping: the one candidate is the last link starting
// at or before `at`. A link 5 to 9 holds byte 8 but not 9. The returned view points into
// `destinations` and is good only while that stays unchanged.
std::optional<std::string_view> PreviewContent::link_at(quint32 at) const
{
    const auto it = std::upper_bound(links.begin(), links.end(), at,
                                     [](quint32 byte, const ContentLink &l) { return byte < l.start; });
    if (it == links.begin()) return std::nullopt;
    const ContentLink &l = *std::prev(it);
    if (at >= l.end) return std::nullopt;
    return std::string_view(destinations.constData() + l.destination_begin,
                            std::size_t(l.destination_end - l.destination_begin));
}

const RunStyle *shared_style(const RunStyle &style, quint64 key)
{
    // Never freed: the styles come from the markup's combinations, a
    // bounded set, and a document gone keeps no count of them.
    static std::mutex mutex;
    static auto *const styles = new std::unordered_multimap<quint64, const RunStyle *>;
    // Held over both the lookup and the insertion, so two threads cannot each add the same style.
    const std::lock_guard lock(mutex);
    // The key only narrows the search; styles that share one are told apart by comparing them.
    const auto [first, last] = styles->equal_range(key);
    for (auto it = first; it != last; ++it)
        if (*it->second == style) return it->second;
    return styles->emplace(key, new RunStyle(style))->second;
}

std::pair<quint32, quint32> spans_touching(const PreviewContent &content, quint32 begin, quint32 end)
{
    const auto spans = content.spans.begin();
    // Needs the spans of the whole content in order and without overlap. Spans 0 to 4, 4 to 8 and
    // 10 to 12 asked for bytes 4 to 10 give {1, 2}: the second span alone.
    const auto first = std::partition_point(spans, content.spans.end(),
                                            [&](const ContentSpan &s) { return s.end <= begin; });
    const auto last = std::partition_point(first, content.spans.end(),
                                           [&](const ContentSpan &s) { return s.start < end; });
    return {quint32(first - spans), quint32(last - spans)};
}

PreviewContent compile_preview(const std::vector<PreviewBlock> &blocks)
{
    PreviewContent out;
    qsizetype size = 0;
    for (const PreviewBlock &b : blocks) size += text_size(b);
    // At least what place() will append, so the text does not reallocate as it grows.
    out.text.reserve(size);
    // A guess: long texts and tables give several pieces each, and the list may still grow.
    out.pieces.reserve(blocks.size() + blocks.size() / 4);
    Compiler compiler(out);
    for (const PreviewBlock &b : blocks) compiler.block(b);
    return out;
}

} // namespace lumen
