#include "core/writing/list_continuation.h"

#include <algorithm>

namespace lumen::writing {

namespace {

constexpr qlonglong LARGEST_ITEM_NUMBER = 999'999'999;

bool is_space(QChar c) { return c == u' ' || c == u'\t'; }

// The line's quote and list prefix, read as the next line's should be written.
struct Prefix {
    int end = 0;      // where the item's text starts
    int quotes = 0;
    QString next;     // the prefix of the following line
    bool list = false;
};

// `item`: the line opens a list item as CommonMark reads it after the line
// before (an ordered item other than 1, or an empty one, cannot interrupt a
// paragraph); otherwise only its quote markers count.
Prefix read_prefix(QStringView s, bool item)
{
    Prefix p;
    int i = 0;
    // Quote markers, each with up to three spaces before it and one after.
    for (;;) {
        int j = i;
        while (j < s.size() && j - i < 3 && s[j] == u' ') ++j;
        if (j >= s.size() || s[j] != u'>') break;
        p.next.append(s.mid(i, j - i)).append(QStringLiteral("> "));
        i = j + 1;
        if (i < s.size() && is_space(s[i])) ++i;
        ++p.quotes;
    }
    p.end = i;
    if (!item) return p;
    int j = i;
    while (j < s.size() && s[j] == u' ') ++j;
    const QStringView indent = s.mid(i, j - i);
    int k = j;
    QString marker;
    if (k < s.size() && (s[k] == u'-' || s[k] == u'*' || s[k] == u'+')) {
        marker = QString(s[k]);
        ++k;
    } else {
        while (k < s.size() && k - j < 9 && s[k].isDigit() && s[k].unicode() < 128) ++k;
        if (k == j || k >= s.size() || (s[k] != u'.' && s[k] != u')')) return p;
        // CommonMark reads at most nine digits; the rendered numbers follow
        // the first item's whatever the later ones say.
        marker = QString::number(std::min(s.mid(j, k - j).toLongLong() + 1, LARGEST_ITEM_NUMBER)).append(s[k]);
        ++k;
    }
    // A marker needs a space after it: a lone "-" being typed is no item yet.
    if (k >= s.size() || !is_space(s[k])) return p;
    int after = k;
    while (after < s.size() && is_space(s[after])) ++after;
    // Spacing past four columns would make the next item's text code.
    const QStringView spacing = after - k <= 4 ? s.mid(k, after - k) : QStringView(u" ");
    p.list = true;
    p.end = after;
    p.next.append(indent).append(marker).append(spacing);
    // A task item's box belongs to the marker; the next task starts unchecked.
    if (after + 2 < s.size() && s[after] == u'[' && s[after + 2] == u']'
        && (s[after + 1] == u' ' || s[after + 1] == u'x' || s[after + 1] == u'X')
        && (after + 3 == s.size() || is_space(s[after + 3]))) {
        p.end = after + 3;
        while (p.end < s.size() && is_space(s[p.end])) ++p.end;
        p.next += QStringLiteral("[ ] ");
    }
    return p;
}

} // namespace

std::optional<ListEnter> list_enter(QStringView line, int column, const md::LineState &previous)
{
    const md::LineResult read = md::classify_line(line, previous);
    switch (read.kind) {
    case md::LineKind::FenceOpen: case md::LineKind::FenceContent: case md::LineKind::FenceClose:
    case md::LineKind::IndentedCode: case md::LineKind::Html: case md::LineKind::ThematicBreak:
    case md::LineKind::SetextUnderline: case md::LineKind::LinkDefinition:
        return std::nullopt;
    default:
        break;
    }
    const bool item = std::any_of(read.runs.begin(), read.runs.end(),
                                  [](const md::Run &run) { return (run.styles & md::ListMarker) != 0; });
    const Prefix p = read_prefix(line, item);
    if (!p.list && p.quotes == 0) return std::nullopt;
    // Enter before the text starts is an ordinary break (a new line above).
    if (column < p.end) return std::nullopt;
    if (line.mid(p.end).trimmed().isEmpty()) return ListEnter{ListEnter::Action::End, {}};
    return ListEnter{ListEnter::Action::Continue, QString(u'\n').append(p.next)};
}

} // namespace lumen::writing
