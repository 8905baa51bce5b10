/*
 * Turns a stretch of preview pieces into the plain text a reader would copy, and maps places to
 * offsets in the whole text and back. A single walk, Writer::write, serves both plain_text and
 * PlainTextIndex, so a copy and the index follow the same separator rules. The walk visits pieces
 * in drawing order, lets separate() note what belongs between two neighbours, and has flush()
 * write it just before the next part. The index records where each part lands during that walk and
 * answers later queries by binary search.
 */
#include "preview/plain_text.h"

#include <algorithm>

namespace lumen {

namespace {

bool is_run(const Piece &p) { return p.kind == PieceKind::Text || p.kind == PieceKind::Code; }

// Appends the parts of a stretch of pieces with the separators between them.
// Separators wait until the next part starts, so a stretch never begins
// with one, and blank lines never pile up.
class Writer {
public:
    Writer(const PreviewDocument &document, QString &out) : d_(document), out_(out) {}

    // Calls on_part for each part visited, empty ones included, with the offset in out_ where the
    // part's own offset 0 falls and its full length. Only the first and last parts of the stretch
    // are trimmed.
    template <typename OnPart> void write(PreviewPosition from, PreviewPosition to, OnPart &&on_part)
    {
        const int n = d_.piece_count();
        to.piece = std::min(to.piece, n - 1);
        const int start = std::max(0, from.piece);
        if (start > to.piece) return;
        // Part by part: no search per piece.
        int section = d_.part_of(start);
        const Piece *prev = nullptr;
        for (int i = start; i <= to.piece; ++i) {
            while (i >= d_.first_piece(section + 1)) ++section;
            const PreviewContent &c = *d_.parts()[size_t(section)].content;
            const Piece &piece = c.pieces[size_t(i - d_.first_piece(section))];
            if (i > from.piece && prev) separate(*prev, piece);
            prev = &piece;
            const int parts = part_count(c, piece);
            // A piece without parts gives last = -1 and writes nothing, yet it still becomes prev.
            // A list item, a list end and a paragraph thus ask for 1 break, then 2, and flush()
            // writes the larger.
            const int first = i == from.piece ? from.part : 0;
            const int last = i == to.piece ? std::min(to.part, parts - 1) : parts - 1;
            for (int part = first; part <= last; ++part) {
                if (part > first) literal_ = QStringLiteral("\t");
                flush();
                const QString text = part_text(c, piece, part);
                const int begin = i == from.piece && part == from.part ? std::clamp(from.offset, 0, int(text.size())) : 0;
                const int end = i == to.piece && part == to.part ? std::clamp(to.offset, 0, int(text.size()))
                                                                 : int(text.size());
                // Must follow flush(), so that the separators are counted in the offset. With 10
                // units in out_ and begin 3, the part's offset 0 falls at 7.
                on_part(PreviewPosition{i, part, 0}, int(out_.size()) - begin, int(text.size()));
                if (end > begin) out_.append(QStringView(text).mid(begin, end - begin));
            }
        }
    }

private:
    // A block never spans two parts, so pieces of one block share their
    // content and their offsets compare.
    void separate(const Piece &prev, const Piece &next)
    {
        // With prev.end at 100, a next.begin of 101 means one line break was left out and is put
        // back; 100 means the text simply continues.
        if (is_run(next) && !next.first && next.kind == prev.kind) {
            // A cut at a line break dropped it from both runs.
            literal_ = next.begin == prev.end + 1 ? QStringLiteral("\n") : QString();
        } else if (next.kind == PieceKind::TableRow && !next.first) {
            literal_ = QStringLiteral("\n");
        } else {
            const bool item = prev.kind == PieceKind::Text && prev.block == BlockKind::ListItem;
            breaks_ = std::max(breaks_, item ? 1 : 2);
        }
    }

    void flush()
    {
        if (out_.isEmpty()) {
            breaks_ = 0;
            literal_.clear();
            return;
        }
        // Line breaks that already end the text count towards those wanted: after code ending in
        // one '\n', a request for 2 adds just one.
        int trailing = 0;
        while (trailing < breaks_ && trailing < out_.size() && out_[out_.size() - 1 - trailing] == u'\n') ++trailing;
        for (int k = trailing; k < breaks_; ++k) out_.append(u'\n');
        out_.append(literal_);
        breaks_ = 0;
        literal_.clear();
    }

    const PreviewDocument &d_;
    QString &out_;
    int breaks_ = 0;
    QString literal_;
};

} // namespace

int part_count(const PreviewContent &, const Piece &piece)
{
    switch (piece.kind) {
    case PieceKind::Text:
    case PieceKind::Code: return 1;
    case PieceKind::TableRow: return int(piece.end - piece.begin);
    default: return 0;
    }
}

std::pair<quint32, quint32> part_bytes(const PreviewContent &content, const Piece &piece, int part)
{
    if (piece.kind == PieceKind::TableRow) {
        const ContentCell &cell = content.cells[piece.begin + quint32(part)];
        return {cell.begin, cell.end};
    }
    if (is_run(piece)) return {piece.begin, piece.end};
    return {0, 0};
}

// Offsets into a part count units of this decoded string, not the UTF-8 bytes of part_bytes().
QString part_text(const PreviewContent &content, const Piece &piece, int part)
{
    const auto [begin, end] = part_bytes(content, piece, part);
    const std::string_view bytes = content.bytes(begin, end);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Walks outwards until it meets the first and last flags; both returned indices are inclusive and
// count from the document's start.
std::pair<int, int> block_of_piece(const PreviewDocument &document, int index)
{
    // A block never spans two parts: the walk stays inside one.
    const int section = document.part_of(index);
    const auto &pieces = document.parts()[size_t(section)].content->pieces;
    const int base = document.first_piece(section);
    int first = index - base, last = index - base;
    while (first > 0 && !pieces[size_t(first)].first) --first;
    while (last + 1 < int(pieces.size()) && !pieces[size_t(last)].last) ++last;
    return {base + first, base + last};
}

PreviewPosition content_start() { return {}; }

PreviewPosition content_end(const PreviewDocument &document)
{
    if (document.empty()) return {};
    const int last = document.piece_count() - 1;
    const PreviewContent &content = *document.parts().back().content;
    const Piece &piece = content.pieces.back();
    const int parts = part_count(content, piece);
    // Matches the rule that a place on a piece without text is part 0, offset 0.
    if (parts == 0) return {last, 0, 0};
    return {last, parts - 1, int(part_text(content, piece, parts - 1).size())};
}

QString plain_text(const PreviewDocument &document, PreviewPosition from, PreviewPosition to)
{
    if (to < from) std::swap(from, to);
    QString out;
    if (document.empty() || from == to) return out;
    Writer(document, out).write(from, to, [](PreviewPosition, int, int) {});
    return out;
}

PlainTextIndex::PlainTextIndex(const PreviewDocument &document)
{
    if (document.empty()) return;
    Writer(document, text_).write(content_start(), content_end(document),
                                  [this](PreviewPosition at, int offset, int length) {
                                      starts_.push_back({at, offset, length});
                                  });
}

// Finds the first part not before the place. A place on a rule therefore gets the next part's
// start, and one after the last part gets the text's length.
int PlainTextIndex::offset_of(PreviewPosition position) const
{
    const PreviewPosition part{position.piece, position.part, 0};
    auto it = std::partition_point(starts_.begin(), starts_.end(), [&](const PartStart &s) { return s.at < part; });
    if (it != starts_.end() && it->at == part) return it->offset + std::clamp(position.offset, 0, it->length);
    return it == starts_.end() ? int(text_.size()) : it->offset;
}

PreviewPosition PlainTextIndex::position_at(int offset) const
{
    // Picks the last part starting at or before the offset. With parts at 0 (length 5) and 7,
    // offset 6 lies in the separator and becomes offset 5 of the first part. A negative offset, or
    // an empty index, gives the document's start.
    auto it = std::partition_point(starts_.begin(), starts_.end(), [&](const PartStart &s) { return s.offset <= offset; });
    if (it == starts_.begin()) return {};
    --it;
    PreviewPosition p = it->at;
    p.offset = std::min(offset - it->offset, it->length);
    return p;
}

} // namespace lumen
