#include "core/markdown/preview_sections.h"

#include <algorithm>
#include <cstring>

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
    if (const auto it = cache_.constFind(text); it != cache_.cend()) return *fresh.insert(it.key(), *it);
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
    // A copy the hash may keep: `text` may point into the caller's buffer.
    return *fresh.insert(QByteArray(text.constData(), text.size()), std::move(entry));
}

void PreviewSections::update(const QByteArray &utf8, const Palette &palette)
{
    if (!has_palette_ || palette != palette_) cache_.clear();
    palette_ = palette;
    has_palette_ = true;
    parses_ = 0;
    sections_.clear();
    QHash<QByteArray, Entry> fresh;

    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    const bool whole = utf8.contains("]:") || utf8.contains('\r');

    // Lines where a section may start; the text's start always does.
    std::vector<Line> starts{{0, 0}};
    std::vector<int> start_lines{1};
    {
        qsizetype pos = 0;
        int line = 1;
        bool previous_blank = true;
        while (pos < size) {
            const char *nl = static_cast<const char *>(std::memchr(data + pos, '\n', std::size_t(size - pos)));
            const qsizetype end = nl ? nl - data : size;
            const char *b = data + pos, *e = data + end;
            if (!whole && pos > 0 && (atx_heading(b, e) || (previous_blank && thematic_break(b, e)))) {
                starts.push_back({pos, end});
                start_lines.push_back(line);
            } else if (pos == 0) {
                starts[0].end = end;
            }
            previous_blank = blank(b, e);
            pos = end + 1;
            ++line;
        }
    }

    const size_t n = starts.size();
    size_t i = 0;
    while (i < n) {
        size_t j = i + 1; // the section runs up to start j
        int growth = 0;
        for (;;) {
            const qsizetype begin = starts[i].begin;
            if (j >= n) {
                const Entry &e = parse(QByteArray::fromRawData(data + begin, size - begin), false, palette, fresh);
                sections_.push_back({start_lines[i], begin, size, e.kept});
                break;
            }
            // The section and the line that may start the next one.
            const qsizetype line_end = std::min(starts[j].end + 1, size);
            const Entry &e = parse(QByteArray::fromRawData(data + begin, line_end - begin), true, palette, fresh);
            if (e.starts_fresh) {
                sections_.push_back({start_lines[i], begin, starts[j].begin, e.kept});
                break;
            }
            if (++growth > MAX_GROWTH) {
                j = n;
                continue;
            }
            if (e.last.kind != LastBlock::FencedCode) {
                ++j;
                continue;
            }
            // An open fence: grow past the first line that may close it.
            qsizetype pos = starts[j].begin;
            bool found = false;
            while (pos < size && !found) {
                const char *nl = static_cast<const char *>(std::memchr(data + pos, '\n', std::size_t(size - pos)));
                const qsizetype end = nl ? nl - data : size;
                found = fence_closer(data + pos, data + end, e.last.fence_char, e.last.fence_length);
                pos = end + 1;
            }
            if (!found) {
                j = n;
                continue;
            }
            const qsizetype closer_end = pos;
            while (j < n && starts[j].begin < closer_end) ++j;
        }
        i = j;
    }
    cache_ = std::move(fresh);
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
