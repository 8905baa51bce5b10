#include "core/markdown/preview_sections.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace lumen {

namespace {

using LastBlock = markdown::Document::LastBlock;

// A section that keeps failing its check (an HTML block left open, say)
// would be parsed again for every possible start after it; past this many
// tries it takes the rest of the text at once.
constexpr int MAX_GROWTH = 16;

struct Line {
    qsizetype begin, end; // end: at the line feed, or the end of the text
};

bool blank(const char *p, const char *end)
{
    for (; p < end; ++p)
        if (*p != ' ' && *p != '\t') return false;
    return true;
}

bool atx_heading(const char *p, const char *end)
{
    int hashes = 0;
    while (p < end && *p == '#' && hashes < 7) ++p, ++hashes;
    return hashes >= 1 && hashes <= 6 && (p == end || *p == ' ' || *p == '\t');
}

bool thematic_break(const char *p, const char *end)
{
    if (p == end || (*p != '*' && *p != '-' && *p != '_')) return false;
    const char mark = *p;
    int marks = 0;
    for (; p < end; ++p) {
        if (*p == mark) ++marks;
        else if (*p != ' ' && *p != '\t') return false;
    }
    return marks >= 3;
}

// Closes a fence of `length` `mark`s: up to three spaces, at least as many
// marks, then only spaces and tabs. Only a guess of how far a section must
// grow; the check that follows decides.
bool fence_closer(const char *p, const char *end, char mark, int length)
{
    int indent = 0;
    while (p < end && *p == ' ' && indent < 4) ++p, ++indent;
    if (indent > 3) return false;
    int marks = 0;
    while (p < end && *p == mark) ++p, ++marks;
    return marks >= length && blank(p, end);
}

} // namespace

PreviewSections::PreviewSections(Keep keep) : keep_(std::move(keep))
{
    if (!keep_) {
        keep_ = [](std::vector<PreviewBlock> &&blocks) -> std::shared_ptr<const void> {
            return std::make_shared<const std::vector<PreviewBlock>>(std::move(blocks));
        };
    }
}

const PreviewSections::Entry &PreviewSections::parse(const QByteArray &text, bool checked, const Palette &palette,
                                                     QHash<QByteArray, Entry> &fresh)
{
    if (const auto it = fresh.constFind(text); it != fresh.cend()) return *it;
    ++parses_;
    markdown::Document document = markdown::Document::parse(std::string_view(text.constData(), std::size_t(text.size())));
    Entry entry;
    if (checked) {
        entry.last = document.last_block();
        // The boundary line is the text's last; a parse that ends in a
        // top-level heading or break starting on it closed all before it.
        const int boundary_line = int(text.count('\n')) + (text.endsWith('\n') ? 0 : 1);
        entry.starts_fresh = (entry.last.kind == LastBlock::AtxHeading || entry.last.kind == LastBlock::ThematicBreak)
                             && entry.last.first_line == boundary_line;
        if (entry.starts_fresh) document.drop_last_block();
    }
    if (!checked || entry.starts_fresh) entry.kept = keep_(render_preview(document, palette));
    return *fresh.insert(text, std::move(entry));
}

namespace {

// Line by line through the text, from one possible section start to the next.
class Starts {
public:
    explicit Starts(const QByteArray &text) : data_(text.constData()), size_(text.size()) {}

    struct Start {
        qsizetype begin = 0, end = 0; // the line; end at its line feed or the text's end
        int line = 1;
        bool at_end() const { return begin < 0; }
    };

    Start line_at(qsizetype begin, int line) const { return {begin, line_end(begin), line}; }
    Start end_of_text() const { return {-1, -1, 0}; }

    // The first possible start after the line of `from`.
    Start next(const Start &from) const
    {
        bool previous_blank = blank(data_ + from.begin, data_ + from.end);
        qsizetype pos = from.end + 1;
        int line = from.line + 1;
        while (pos < size_) {
            const qsizetype end = line_end(pos);
            const char *b = data_ + pos, *e = data_ + end;
            if (atx_heading(b, e) || (previous_blank && thematic_break(b, e))) return {pos, end, line};
            previous_blank = blank(b, e);
            pos = end + 1;
            ++line;
        }
        return end_of_text();
    }

    // The end of the first line at or after `pos` that may close a fence.
    qsizetype fence_closer_end(qsizetype pos, char mark, int length) const
    {
        while (pos < size_) {
            const qsizetype end = line_end(pos);
            if (fence_closer(data_ + pos, data_ + end, mark, length)) return end + 1;
            pos = end + 1;
        }
        return -1;
    }

private:
    qsizetype line_end(qsizetype pos) const
    {
        const void *nl = std::memchr(data_ + pos, '\n', std::size_t(size_ - pos));
        return nl ? static_cast<const char *>(nl) - data_ : size_;
    }

    const char *data_;
    qsizetype size_;
};

// Bytes the two texts share at their start.
qsizetype common_prefix(const QByteArray &a, const QByteArray &b)
{
    const qsizetype limit = std::min(a.size(), b.size());
    constexpr qsizetype BLOCK = 4096;
    qsizetype pos = 0;
    while (pos + BLOCK <= limit && std::memcmp(a.constData() + pos, b.constData() + pos, BLOCK) == 0) pos += BLOCK;
    while (pos < limit && a[pos] == b[pos]) ++pos;
    return pos;
}

// Bytes the two texts share at their end, not reaching into the first `skip`.
qsizetype common_suffix(const QByteArray &a, const QByteArray &b, qsizetype skip)
{
    const qsizetype limit = std::min(a.size(), b.size()) - skip;
    constexpr qsizetype BLOCK = 4096;
    const char *ea = a.constData() + a.size(), *eb = b.constData() + b.size();
    qsizetype n = 0;
    while (n + BLOCK <= limit && std::memcmp(ea - n - BLOCK, eb - n - BLOCK, BLOCK) == 0) n += BLOCK;
    while (n < limit && ea[-n - 1] == eb[-n - 1]) ++n;
    return n;
}

} // namespace

void PreviewSections::update(const QByteArray &utf8, const Palette &palette)
{
    const bool same_look = has_palette_ && palette == palette_;
    palette_ = palette;
    has_palette_ = true;
    parses_ = 0;
    // string_view's search runs on memchr; QByteArray::contains took 20-30 ms on 10 MB.
    const std::string_view all(utf8.constData(), std::size_t(utf8.size()));
    const bool whole = all.find("]:") != all.npos || all.find('\r') != all.npos;
    const QByteArray old_text = std::exchange(text_, utf8);
    std::vector<Section> old = std::move(sections_);
    sections_.clear();
    const bool was_whole = std::exchange(whole_, whole);

    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    const Starts starts(utf8);
    QHash<QByteArray, Entry> fresh;

    // Sections an edit cannot have changed keep their blocks: those that
    // end, with the line that starts the next one, before the first changed
    // byte, and those after a start that lies in the unchanged end.
    Starts::Start from = starts.line_at(0, 1);
    qsizetype suffix_begin = size + 1; // new offsets from here on are unchanged
    qsizetype shift = 0;
    if (same_look && !whole && !was_whole && !old.empty()) {
        const qsizetype prefix = common_prefix(old_text, utf8);
        const qsizetype suffix = common_suffix(old_text, utf8, prefix);
        suffix_begin = size - suffix;
        shift = size - old_text.size();
        // Keep sections up to the last one whose parsed text (its own and
        // the next start's line) lies wholly before `prefix`; the one after
        // it is checked again, as is the one before (an edit on a start's
        // own line may unmake that start).
        size_t keep = 0;
        while (keep + 1 < old.size()) {
            const qsizetype next_line_end = old_text.indexOf('\n', old[keep + 1].begin);
            if (next_line_end < 0 || next_line_end + 1 >= prefix) break;
            ++keep;
        }
        keep = keep > 0 ? keep - 1 : 0;
        sections_.assign(old.begin(), old.begin() + qsizetype(keep));
        from = starts.line_at(old[keep].begin, old[keep].first_line);
        // Old sections whose text may come back (a section checked again
        // that the edit left alone): found by text, no copy made.
        for (size_t i = keep; i < old.size() && old[i].begin < prefix + 1; ++i) {
            const qsizetype begin = old[i].begin;
            if (i + 1 < old.size()) {
                const qsizetype line_end = old_text.indexOf('\n', old[i + 1].begin);
                const qsizetype end = line_end < 0 ? old_text.size() : line_end + 1;
                Entry e;
                e.starts_fresh = true;
                e.kept = old[i].kept;
                fresh.insert(QByteArray::fromRawData(old_text.constData() + begin, end - begin), e);
            }
        }
    }

    // From `from` on, as a fresh text would be cut.
    for (Starts::Start cur = from; !cur.at_end();) {
        if (cur.begin >= suffix_begin) {
            // Past the edit: the old section starting here, and all after it.
            const qsizetype old_begin = cur.begin - shift;
            const auto it = std::lower_bound(old.begin(), old.end(), old_begin,
                                             [](const Section &s, qsizetype b) { return s.begin < b; });
            if (it != old.end() && it->begin == old_begin) {
                const int line_shift = cur.line - it->first_line;
                for (auto s = it; s != old.end(); ++s)
                    sections_.push_back({s->first_line + line_shift, s->begin + shift, s->end + shift, s->kept});
                break;
            }
        }
        Starts::Start next = whole ? starts.end_of_text() : starts.next(cur);
        int growth = 0;
        for (;;) {
            if (next.at_end()) {
                const Entry &e = parse(QByteArray::fromRawData(data + cur.begin, size - cur.begin), false, palette, fresh);
                sections_.push_back({cur.line, cur.begin, size, e.kept});
                break;
            }
            // The section and the line that may start the next one.
            const qsizetype line_end = std::min(next.end + 1, size);
            const Entry &e = parse(QByteArray::fromRawData(data + cur.begin, line_end - cur.begin), true, palette, fresh);
            if (e.starts_fresh) {
                sections_.push_back({cur.line, cur.begin, next.begin, e.kept});
                break;
            }
            if (++growth > MAX_GROWTH) {
                next = starts.end_of_text();
                continue;
            }
            if (e.last.kind != LastBlock::FencedCode) {
                next = starts.next(next);
                continue;
            }
            // An open fence: grow past the first line that may close it.
            const qsizetype closer_end = starts.fence_closer_end(next.begin, e.last.fence_char, e.last.fence_length);
            if (closer_end < 0) {
                next = starts.end_of_text();
                continue;
            }
            while (!next.at_end() && next.begin < closer_end) next = starts.next(next);
        }
        cur = next;
    }
}

std::vector<PreviewBlock> PreviewSections::blocks() const
{
    std::vector<PreviewBlock> out;
    size_t count = 0;
    for (const Section &s : sections_) count += static_cast<const std::vector<PreviewBlock> *>(s.kept.get())->size();
    out.reserve(count);
    for (const Section &s : sections_) {
        const int shift = s.first_line - 1;
        for (const PreviewBlock &b : *static_cast<const std::vector<PreviewBlock> *>(s.kept.get())) {
            PreviewBlock &copy = out.emplace_back(b);
            if (copy.first_line) copy.first_line += shift, copy.last_line += shift;
            for (TableRow &row : copy.rows)
                if (row.line) row.line += shift;
        }
    }
    return out;
}

} // namespace lumen
