#include "core/markdown/outline.h"

#include "core/markdown/markdown_syntax.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace lumen {

namespace {

using md::LineKind;
using md::LineState;

// The text a reader sees of a heading line: the characters the classifier
// styles as syntax (markers, link destinations, raw HTML) go.
void append_title(QString &title, QStringView line, const LineState &before)
{
    const md::LineResult styled = md::classify_line(line, before);
    constexpr quint16 syntax = md::Marker | md::Url | md::ListMarker | md::Html;
    int at = 0;
    // Copies the plain text between `at` and `to`. For "a *b*" with marker runs at 2 and 4, it
    // takes "a ", then "b", giving "a b".
    const auto take = [&](int to) {
        if (to > at) title += line.sliced(at, to - at);
    };
    for (const md::Run &run : styled.runs) {
        take(run.start);
        if (!(run.styles & syntax)) take(run.start + run.length);
        at = run.start + run.length;
    }
    take(int(line.size()));
    // Keeps the lines of a setext title apart; simplified() in the caller drops the last one.
    title += u' ';
}

int atx_level(QStringView line)
{
    // Quote or list markers may come first: "> ## Title" has its first '#' at 2 and counts to
    // level 2.
    const qsizetype hash = line.indexOf(u'#');
    int level = 0;
    while (hash + level < line.size() && line[hash + level] == u'#') ++level;
    return std::clamp(level, 1, 6);
}

} // namespace

std::vector<Heading> headings_of(const TextSnapshot &text, const std::atomic<bool> *stop)
{
    std::vector<Heading> out;
    LineState state;
    // The paragraph that runs up to the current line, in case an underline
    // makes it a heading: its lines and the state before each.
    std::vector<std::pair<QStringView, LineState>> paragraph;
    int paragraph_start = 0;
    int number = 0;
    // Every line stays valid while `lines` lives: the paragraph keeps views.
    TextSnapshot::Lines lines(text);
    for (std::optional<QStringView> next; (next = lines.next()); ++number) {
        if (stop && number % 4096 == 0 && stop->load(std::memory_order_relaxed)) return {};
        QStringView line = *next;
        if (line.endsWith(u'\r')) line.chop(1);

        const LineState before = state;
        const md::LineResult r = md::classify_block(line, before);
        state = r.state;
        if (r.kind == LineKind::AtxHeading) {
            Heading h{number, atx_level(line), {}};
            append_title(h.title, line, before);
            h.title = h.title.simplified();
            out.push_back(std::move(h));
        } else if (r.kind == LineKind::SetextUnderline && !paragraph.empty()) {
            Heading h{paragraph_start, line.contains(u'=') ? 1 : 2, {}};
            for (const auto &[text_line, state_before] : paragraph) append_title(h.title, text_line, state_before);
            h.title = h.title.simplified();
            out.push_back(std::move(h));
        }
        if (r.kind == LineKind::Paragraph) {
            // A paragraph starts after any other line, and with a list item
            // (which may interrupt the paragraph before it).
            if (before.block != md::Block::Paragraph || r.state.list_column != before.list_column
                || r.state.quote != before.quote) {
                paragraph.clear();
                paragraph_start = number;
            }
            paragraph.emplace_back(line, before);
        } else {
            paragraph.clear();
        }
    }
    return out;
}

Outline::Outline(std::vector<Heading> headings) : headings_(std::move(headings)) {}

std::vector<int> Outline::matching(QStringView query) const
{
    const QStringList words = query.toString().simplified().toCaseFolded().split(u' ', Qt::SkipEmptyParts);
    std::vector<int> out;
    if (words.isEmpty()) {
        out.resize(headings_.size());
        std::iota(out.begin(), out.end(), 0);
        return out;
    }
    // Differing sizes mean the titles are not folded yet; the headings do not change after
    // construction.
    if (folded_.size() != headings_.size()) {
        folded_.clear();
        folded_.reserve(headings_.size());
        for (const Heading &h : headings_) folded_.push_back(h.title.toCaseFolded());
    }
    for (int i = 0; i < int(headings_.size()); ++i) {
        const QString &title = folded_[size_t(i)];
        // Words match as substrings in any order: "in" finds "Linking".
        if (std::all_of(words.begin(), words.end(), [&](const QString &w) { return title.contains(w); }))
            out.push_back(i);
    }
    return out;
}

int Outline::heading_at(int line) const
{
    const auto it = std::upper_bound(headings_.begin(), headings_.end(), line,
                                     [](int l, const Heading &h) { return l < h.line; });
    return int(it - headings_.begin()) - 1;
}

} // namespace lumen
