#pragma once
// The members of BasicPreviewSections, for the files that instantiate it:
// sections.cpp for the blocks, and the preview for what it compiles
// them into. Everything else sees only the declarations of those
// instantiations and parses none of this.
#include "preview/sections.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace lumen {

namespace sections_detail {

using LastBlock = markdown::Document::LastBlock;

// A section that keeps failing its check (an HTML block left open, say)
// would be parsed again for every possible start after it; past this many
// tries it takes the rest of the text at once.
constexpr int MAX_GROWTH = 16;

inline bool blank(const char *p, const char *end)
{
    for (; p < end; ++p)
        if (*p != ' ' && *p != '\t') return false;
    return true;
}

inline bool atx_heading(const char *p, const char *end)
{
    int hashes = 0;
    while (p < end && *p == '#' && hashes < 7) ++p, ++hashes;
    return hashes >= 1 && hashes <= 6 && (p == end || *p == ' ' || *p == '\t');
}

inline bool thematic_break(const char *p, const char *end)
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
inline bool fence_closer(const char *p, const char *end, char mark, int length)
{
    int indent = 0;
    while (p < end && *p == ' ' && indent < 4) ++p, ++indent;
    if (indent > 3) return false;
    int marks = 0;
    while (p < end && *p == mark) ++p, ++marks;
    return marks >= length && blank(p, end);
}

} // namespace sections_detail

template <class Content> BasicPreviewSections<Content>::BasicPreviewSections(Keep keep) : keep_(std::move(keep)) {}

template <class Content>
auto BasicPreviewSections<Content>::parse(const QByteArray &text, bool checked, Fresh &fresh_both) -> const Entry &
{
    // A checked parse keeps nothing when its check fails, so a text that
    // ends on a possible start is looked up apart from the same text parsed
    // to its end.
    QHash<QByteArray, Entry> &fresh = checked ? fresh_both.checked : fresh_both.unchecked;
    if (const auto it = fresh.constFind(text); it != fresh.cend()) return *it;
    ++parses_;
    markdown::Document document = markdown::Document::parse(std::string_view(text.constData(), std::size_t(text.size())));
    Entry entry;
    if (checked) {
        entry.last = document.last_block();
        // The boundary line is the text's last; a parse that ends in a
        // top-level heading or break starting on it closed all before it.
        const int boundary_line = int(text.count('\n')) + (text.endsWith('\n') ? 0 : 1);
        using sections_detail::LastBlock;
        entry.starts_fresh = (entry.last.kind == LastBlock::AtxHeading || entry.last.kind == LastBlock::ThematicBreak)
                             && entry.last.first_line == boundary_line;
        if (entry.starts_fresh) document.drop_last_block();
    }
    if (!checked || entry.starts_fresh) entry.kept = keep_(render_preview(document));
    return *fresh.insert(text, std::move(entry));
}

namespace sections_detail {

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
inline qsizetype common_prefix(const QByteArray &a, const QByteArray &b)
{
    const qsizetype limit = std::min(a.size(), b.size());
    constexpr qsizetype BLOCK = 4096;
    qsizetype pos = 0;
    while (pos + BLOCK <= limit && std::memcmp(a.constData() + pos, b.constData() + pos, BLOCK) == 0) pos += BLOCK;
    while (pos < limit && a[pos] == b[pos]) ++pos;
    return pos;
}

// Bytes the two texts share at their end, not reaching into the first `skip`.
inline qsizetype common_suffix(const QByteArray &a, const QByteArray &b, qsizetype skip)
{
    const qsizetype limit = std::min(a.size(), b.size()) - skip;
    constexpr qsizetype BLOCK = 4096;
    const char *ea = a.constData() + a.size(), *eb = b.constData() + b.size();
    qsizetype n = 0;
    while (n + BLOCK <= limit && std::memcmp(ea - n - BLOCK, eb - n - BLOCK, BLOCK) == 0) n += BLOCK;
    while (n < limit && ea[-n - 1] == eb[-n - 1]) ++n;
    return n;
}

} // namespace sections_detail

template <class Content> struct BasicPreviewSections<Content>::Changed {
    bool any = false;
    // The changed bytes of text_ and their UTF-16 offsets; the text from
    // the end on was there before at offsets smaller by the shifts.
    qsizetype lo8 = 0, lo16 = 0, hi8 = 0, hi16 = 0;
    qsizetype shift8 = 0, shift16 = 0;
};

namespace sections_detail {

// UTF-16 units of the UTF-8 bytes: one per character, two for those
// outside the BMP (four-byte forms).
inline qsizetype utf16_units(const char *p, qsizetype n)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = uchar(p[i]);
        units += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    return units;
}

// Occurrences of "]:" starting at [from, to) of `text`. string_view's
// search runs on memchr; a byte loop took several times as long on 10 MB.
inline qsizetype references_at(const QByteArray &text, qsizetype from, qsizetype to)
{
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, text.size() - 1);
    if (from >= to) return 0;
    const std::string_view range(text.constData() + from, std::size_t(to - from + 1));
    qsizetype n = 0;
    for (std::size_t at = range.find("]:"); at != range.npos; at = range.find("]:", at + 1)) ++n;
    return n;
}

} // namespace sections_detail

template <class Content>
void BasicPreviewSections<Content>::update(const QByteArray &utf8)
{
    const qsizetype old_size16 = size16_;
    const QByteArray old_text = std::exchange(text_, utf8);
    size16_ = sections_detail::utf16_units(text_.constData(), text_.size());
    references_ = sections_detail::references_at(text_, 0, text_.size());
    returns_ = text_.count('\r');
    qsizetype first = -1, old_end = 0, new_end = 0;
    if (!sections_.empty()) {
        first = sections_detail::common_prefix(old_text, text_);
        const qsizetype suffix = sections_detail::common_suffix(old_text, text_, first);
        old_end = old_text.size() - suffix;
        new_end = text_.size() - suffix;
    }
    recut(first, old_end, new_end, old_size16);
}

template <class Content>
qsizetype BasicPreviewSections<Content>::byte_of(qsizetype at, const Changed &c) const
{
    if (at < 0 || at > size16_) return -1;
    // Start from the closest place before `at` whose byte offset is known.
    qsizetype b = 0, u = 0;
    const auto consider = [&](qsizetype byte, qsizetype unit) {
        if (unit <= at && unit >= u) b = byte, u = unit;
    };
    if (!c.any || at < c.lo16) {
        const auto it = std::upper_bound(sections_.begin(), sections_.end(), at,
                                         [](qsizetype a, const Section &s) { return a < s.begin16; });
        if (it != sections_.begin()) consider(std::prev(it)->begin, std::prev(it)->begin16);
    } else {
        consider(c.lo8, c.lo16);
        if (at >= c.hi16) {
            consider(c.hi8, c.hi16);
            const auto it = std::upper_bound(sections_.begin(), sections_.end(), at - c.shift16,
                                             [](qsizetype a, const Section &s) { return a < s.begin16; });
            if (it != sections_.begin() && std::prev(it)->begin + c.shift8 >= c.hi8)
                consider(std::prev(it)->begin + c.shift8, std::prev(it)->begin16 + c.shift16);
        }
    }
    const char *d = text_.constData();
    const qsizetype n = text_.size();
    while (u < at) {
        if (b >= n) return -1;
        u += uchar(d[b]) >= 0xF0 ? 2 : 1;
        ++b;
        while (b < n && (uchar(d[b]) & 0xC0) == 0x80) ++b;
    }
    return u == at ? b : -1;
}

template <class Content>
bool BasicPreviewSections<Content>::apply(const std::vector<TextEdit> &edits)
{
    const qsizetype old_size16 = size16_;
    Changed c;
    for (const TextEdit &e : edits) {
        if (e.from < 0 || e.removed < 0 || e.from + e.removed > size16_) {
            forget();
            return false;
        }
        const qsizetype a = byte_of(e.from, c);
        const qsizetype z = a < 0 ? -1 : byte_of(e.from + e.removed, c);
        if (a < 0 || z < 0) {
            forget();
            return false;
        }
        const QByteArray added = e.added.toUtf8();
        references_ -= sections_detail::references_at(text_, a - 1, z);
        returns_ -= std::count(text_.cbegin() + a, text_.cbegin() + z, '\r');
        text_.replace(a, z - a, added);
        references_ += sections_detail::references_at(text_, a - 1, a + added.size());
        returns_ += added.count('\r');
        size16_ += e.added.size() - e.removed;

        const qsizetype in8 = added.size(), in16 = e.added.size();
        if (!c.any) {
            c = {true, a, e.from, a + in8, e.from + in16, in8 - (z - a), in16 - e.removed};
            continue;
        }
        // Where the end of the changed bytes went: moved with the text after
        // this edit, or to its end when the edit replaced it.
        const auto moved = [](qsizetype hi, qsizetype from, qsizetype to, qsizetype in) {
            return hi <= from ? hi : hi >= to ? hi + in - (to - from) : from + in;
        };
        c.hi8 = std::max(moved(c.hi8, a, z, in8), a + in8);
        c.hi16 = std::max(moved(c.hi16, e.from, e.from + e.removed, in16), e.from + in16);
        c.lo8 = std::min(c.lo8, a);
        c.lo16 = std::min(c.lo16, e.from);
        c.shift8 += in8 - (z - a);
        c.shift16 += in16 - e.removed;
    }
    if (!c.any) {
        parses_ = 0;
        return true;
    }
    recut(sections_.empty() ? -1 : c.lo8, c.hi8 - c.shift8, c.hi8, old_size16);
    return true;
}

template <class Content>
void BasicPreviewSections<Content>::forget()
{
    text_.clear();
    sections_.clear();
    size16_ = references_ = returns_ = 0;
}

template <class Content>
void BasicPreviewSections<Content>::recut(qsizetype first, qsizetype old_end, qsizetype new_end,
                                          qsizetype old_size16)
{
    parses_ = 0;
    const bool whole = references_ > 0 || returns_ > 0;
    // The new list is built in the memory of the one before last: on a
    // large document it is a megabyte, and fresh memory costs a page fault
    // per page, more than the whole cut.
    std::vector<Section> old = std::exchange(sections_, std::move(spare_));
    sections_.clear();
    const bool was_whole = std::exchange(whole_, whole);

    const char *data = text_.constData();
    const qsizetype size = text_.size();
    const sections_detail::Starts starts(text_);
    Fresh fresh;

    // Sections an edit cannot have changed keep their blocks: those that
    // end, with the line that starts the next one, before the first changed
    // byte, and those after a start that lies in the unchanged end.
    sections_detail::Starts::Start from = starts.line_at(0, 1);
    qsizetype from16 = 0;
    qsizetype suffix_begin = size + 1; // new offsets from here on are unchanged
    qsizetype shift = 0, shift16 = 0;
    if (!whole && !was_whole && !old.empty() && first >= 0) {
        const qsizetype prefix = first;
        suffix_begin = new_end;
        shift = new_end - old_end;
        shift16 = size16_ - old_size16;
        // Keep sections up to the last one whose parsed text (its own and
        // the next start's line) lies wholly before `prefix`; the one after
        // it is checked again, as is the one before (an edit on a start's
        // own line may unmake that start). Bytes before `prefix` are the
        // same in both texts, so the new one tells.
        const auto parsed_before_prefix = [&](size_t k) {
            if (old[k + 1].begin >= prefix) return false;
            const qsizetype next_line_end = text_.indexOf('\n', old[k + 1].begin);
            return next_line_end >= 0 && next_line_end + 1 < prefix;
        };
        size_t lo = 0, hi = old.size() - 1; // the first k in [0, size - 1) that fails, or size - 1
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (parsed_before_prefix(mid)) lo = mid + 1;
            else hi = mid;
        }
        const size_t keep = lo > 0 ? lo - 1 : 0;
        from = starts.line_at(old[keep].begin, old[keep].first_line);
        from16 = old[keep].begin16;
        // Old sections whose text may come back (a section checked again
        // that the edit left alone): found by text, no copy made. Only
        // those wholly before the changed bytes can, and there the bytes
        // are the same in the new text.
        for (size_t i = keep; i + 1 < old.size() && old[i + 1].begin < prefix; ++i) {
            const qsizetype line_end = text_.indexOf('\n', old[i + 1].begin);
            const qsizetype end = line_end < 0 ? size : line_end + 1;
            if (end > prefix) break;
            Entry e;
            e.starts_fresh = true;
            e.kept = old[i].kept;
            fresh.checked.insert(QByteArray::fromRawData(data + old[i].begin, end - old[i].begin), e);
        }
        sections_.reserve(old.size());
        sections_.insert(sections_.end(), std::make_move_iterator(old.begin()),
                         std::make_move_iterator(old.begin() + qsizetype(keep)));
    }

    // From `from` on, as a fresh text would be cut.
    qsizetype cur16 = from16;
    for (sections_detail::Starts::Start cur = from; !cur.at_end();) {
        if (cur.begin >= suffix_begin) {
            // Past the edit: the old section starting here, and all after it.
            const qsizetype old_begin = cur.begin - shift;
            const auto it = std::lower_bound(old.begin(), old.end(), old_begin,
                                             [](const Section &s, qsizetype b) { return s.begin < b; });
            if (it != old.end() && it->begin == old_begin) {
                const int line_shift = cur.line - it->first_line;
                for (auto s = it; s != old.end(); ++s)
                    sections_.push_back({s->first_line + line_shift, s->begin + shift, s->end + shift,
                                         s->begin16 + shift16, std::move(s->kept)});
                break;
            }
        }
        sections_detail::Starts::Start next = whole ? starts.end_of_text() : starts.next(cur);
        int growth = 0;
        for (;;) {
            if (next.at_end()) {
                const Entry &e = parse(QByteArray::fromRawData(data + cur.begin, size - cur.begin), false, fresh);
                sections_.push_back({cur.line, cur.begin, size, cur16, e.kept});
                break;
            }
            // The section and the line that may start the next one.
            const qsizetype line_end = std::min(next.end + 1, size);
            const Entry &e = parse(QByteArray::fromRawData(data + cur.begin, line_end - cur.begin), true, fresh);
            if (e.starts_fresh) {
                sections_.push_back({cur.line, cur.begin, next.begin, cur16, e.kept});
                break;
            }
            if (++growth > sections_detail::MAX_GROWTH) {
                next = starts.end_of_text();
                continue;
            }
            if (e.last.kind != sections_detail::LastBlock::FencedCode) {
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
        if (!next.at_end()) cur16 += sections_detail::utf16_units(data + cur.begin, next.begin - cur.begin);
        cur = next;
    }
    old.clear(); // keeps its memory
    spare_ = std::move(old);
}

} // namespace lumen
