#include "core/writing/text_format.h"

#include "core/markdown/markdown_syntax.h"

#include <QRegularExpression>
#include <QUrl>
#include <vector>

namespace lumen::writing {

namespace {

struct Line {
    qsizetype start = 0;
    qsizetype end = 0; // before its line feed
    md::LineKind kind = md::LineKind::Blank;
    QStringView text(QStringView all) const { return all.sliced(start, end - start); }
};

bool is_code(md::LineKind k)
{
    return k == md::LineKind::FenceOpen || k == md::LineKind::FenceContent || k == md::LineKind::FenceClose
           || k == md::LineKind::IndentedCode;
}

bool is_fence_kind(md::LineKind k)
{
    return k == md::LineKind::FenceOpen || k == md::LineKind::FenceContent || k == md::LineKind::FenceClose;
}

// The lines from the document's start through the one holding `until`
// and then on while `more` asks for them, each with its kind. Kinds depend
// on every line before (a fence opened far above), so the walk starts at the
// top; classify_block keeps it to a pass without styles.
template <typename More>
std::vector<Line> scan_lines(QStringView text, qsizetype until, More more)
{
    std::vector<Line> lines;
    md::LineState state;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        const md::LineResult r = md::classify_block(text.sliced(start, end - start), state);
        state = r.state;
        lines.push_back({start, end, r.kind});
        if (end >= text.size()) break;
        if (end >= until && !more(lines.back())) break;
        start = end + 1;
    }
    return lines;
}

std::vector<Line> scan_lines(QStringView text, qsizetype until)
{
    return scan_lines(text, until, [](const Line &) { return false; });
}

// Index of the line holding offset `at` (a line's end counts as its own).
size_t line_of(const std::vector<Line> &lines, qsizetype at)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (at <= lines[i].end) return i;
    return lines.size() - 1;
}

// How far either side of the caret a span or a link is looked for. A line
// of many unclosed delimiters makes each match attempt run to its end:
// across a whole megabyte line that is quadratic, within this it is not.
constexpr qsizetype SPAN_REACH = 4000;

// The part of `s` within SPAN_REACH of `at`, and where it starts.
std::pair<QStringView, qsizetype> near(QStringView s, qsizetype at)
{
    const qsizetype from = std::max<qsizetype>(0, at - SPAN_REACH);
    const qsizetype to = std::min(s.size(), at + SPAN_REACH);
    return {s.sliced(from, to - from), from};
}

bool is_word_char(QChar c) { return c.isLetterOrNumber() || c == u'_' || c.isMark(); }

// ---- inline formats --------------------------------------------------------

struct Marks {
    QString open;
    QString close;
};

Marks marks_for(Format f)
{
    switch (f) {
    case Format::Bold: return {QStringLiteral("**"), QStringLiteral("**")};
    case Format::Italic: return {QStringLiteral("*"), QStringLiteral("*")};
    case Format::Strikethrough: return {QStringLiteral("~~"), QStringLiteral("~~")};
    default: return {QStringLiteral("`"), QStringLiteral("`")};
    }
}

qsizetype run_before(QStringView s, qsizetype at, QChar c)
{
    qsizetype n = 0;
    while (at - n > 0 && s[at - n - 1] == c) ++n;
    return n;
}

qsizetype run_after(QStringView s, qsizetype at, QChar c)
{
    qsizetype n = 0;
    while (at + n < s.size() && s[at + n] == c) ++n;
    return n;
}

// How many of the delimiter characters either side of [from, to) of `s`
// belong to the format, or 0 when it is not there. Bold and italic share
// "*": a run of three is both, two is bold, one is italic ("_" likewise).
qsizetype wrapped_by(Format f, QStringView s, qsizetype from, qsizetype to)
{
    auto emphasis = [&](QChar c) -> qsizetype {
        const qsizetype before = run_before(s, from, c);
        const qsizetype after = run_after(s, to, c);
        const qsizetype both = std::min<qsizetype>(std::min(before, after), 3);
        if (f == Format::Bold) return both >= 2 ? 2 : 0;
        return both == 1 || both == 3 ? 1 : 0;
    };
    switch (f) {
    case Format::Bold: case Format::Italic:
        if (const qsizetype n = emphasis(u'*')) return n;
        return emphasis(u'_');
    case Format::Strikethrough: {
        const qsizetype both = std::min(run_before(s, from, u'~'), run_after(s, to, u'~'));
        return both >= 2 ? 2 : both == 1 ? 1 : 0;
    }
    default: {
        const qsizetype before = run_before(s, from, u'`');
        return before > 0 && before == run_after(s, to, u'`') ? before : 0;
    }
    }
}

// The word around `at` in `line`, or an empty range at `at`.
std::pair<qsizetype, qsizetype> word_at(QStringView line, qsizetype at)
{
    qsizetype from = at;
    qsizetype to = at;
    auto inner = [&](qsizetype i) {
        // An apostrophe between letters belongs to the word (don't).
        return is_word_char(line[i]) || ((line[i] == u'\'' || line[i] == u'\u2019') && i > 0 && i + 1 < line.size()
                                         && is_word_char(line[i - 1]) && is_word_char(line[i + 1]));
    };
    while (from > 0 && inner(from - 1)) --from;
    while (to < line.size() && inner(to)) ++to;
    return {from, to};
}

// Code span delimiters for `content`: one longer than its longest run of
// backticks, with a space inside when it starts or ends with one.
Marks code_marks(QStringView content)
{
    qsizetype longest = 0;
    for (qsizetype i = 0; i < content.size();) {
        const qsizetype n = run_after(content, i, u'`');
        longest = std::max(longest, n);
        i += std::max<qsizetype>(n, 1);
    }
    QString fence(longest + 1, u'`');
    const bool pad = !content.isEmpty() && (content.front() == u'`' || content.back() == u'`');
    return pad ? Marks{fence + u' ', u' ' + fence} : Marks{fence, fence};
}

// A whole span of the format on one line: the delimiter is group 1, the
// content group 2.
const QRegularExpression &span_pattern(Format f)
{
    static const QRegularExpression bold(QStringLiteral(R"((\*\*|__)(?=\S)(.+?)(?<=\S)\1)"));
    static const QRegularExpression italic(
        QStringLiteral(R"((?<![*_])([*_])(?![*_\s])(.+?)(?<![*_\s])\1(?![*_]))"));
    static const QRegularExpression strike(QStringLiteral(R"((~~?)(?=\S)(.+?)(?<=\S)\1)"));
    static const QRegularExpression code(QStringLiteral(R"((?<!`)(`+)(?!`)(.+?)(?<!`)\1(?!`))"));
    switch (f) {
    case Format::Bold: return bold;
    case Format::Italic: return italic;
    case Format::Strikethrough: return strike;
    default: return code;
    }
}

std::optional<FormatEdit> inline_in_line(Format f, QStringView text, const Line &line, qsizetype from,
                                         qsizetype to, bool caret, qsizetype caret_at)
{
    const QStringView s = line.text(text);
    qsizetype a = from - line.start;
    qsizetype b = to - line.start;
    // Spaces at the ends of a selection stay outside: "** word**" is no emphasis.
    while (a < b && s[a].isSpace()) ++a;
    while (b > a && s[b - 1].isSpace()) --b;
    if (caret) {
        // A caret inside a span of the format (of several words, say) takes it away.
        const qsizetype c = caret_at - line.start;
        const auto [part, part_at] = near(s, c);
        for (auto it = span_pattern(f).globalMatch(part); it.hasNext();) {
            const auto m = it.next();
            const qsizetype open = m.capturedLength(1);
            if (c < part_at + m.capturedStart() + open || c > part_at + m.capturedEnd() - open) continue;
            FormatEdit e;
            e.from = line.start + part_at + m.capturedStart();
            e.to = line.start + part_at + m.capturedEnd();
            e.replacement = m.captured(2);
            const qsizetype moved = std::clamp(caret_at - open, e.from, e.from + e.replacement.size());
            e.after = {moved, moved};
            return e;
        }
        std::tie(a, b) = word_at(s, c);
    }

    // Already formatted: the delimiters are just outside, or the selection
    // holds them itself.
    qsizetype n = wrapped_by(f, s, a, b);
    qsizetype inner_from = a, inner_to = b;
    if (n == 0 && !caret && b - a >= 2) {
        // The selection holds the delimiters itself: "**word**" selected whole.
        const QChar c = s[a];
        if (s[b - 1] == c && (c == u'*' || c == u'_' || c == u'~' || c == u'`')) {
            const qsizetype inside = std::min(run_after(s.first(b), a, c), run_before(s.sliced(0, b), b, c));
            const qsizetype k = std::min<qsizetype>(inside, f == Format::InlineCode ? inside : 3);
            if (b - a > 2 * k && wrapped_by(f, s.first(b), a + k, b - k) != 0) {
                n = wrapped_by(f, s.first(b), a + k, b - k);
                inner_from = a + k;
                inner_to = b - k;
            }
        }
    }
    if (n > 0) {
        // Unwrap: the delimiters next to the text go.
        const qsizetype open_at = inner_from - n;
        const qsizetype close_end = inner_to + n;
        FormatEdit e;
        e.from = line.start + open_at;
        e.to = line.start + close_end;
        e.replacement = s.sliced(inner_from, inner_to - inner_from).toString();
        if (f == Format::InlineCode && e.replacement.size() >= 2 && e.replacement.front() == u' '
            && e.replacement.back() == u' ' && e.replacement.trimmed().startsWith(u'`'))
            e.replacement = e.replacement.mid(1, e.replacement.size() - 2);
        const qsizetype shift = -n;
        if (caret) {
            const qsizetype c = std::clamp(caret_at + shift, e.from, e.from + e.replacement.size());
            e.after = {c, c};
        } else {
            e.after = {e.from, e.from + e.replacement.size()};
        }
        return e;
    }
    const QStringView content = s.sliced(a, b - a);
    const Marks m = f == Format::InlineCode ? code_marks(content) : marks_for(f);
    FormatEdit e;
    e.from = line.start + a;
    e.to = line.start + b;
    e.replacement = m.open + content.toString() + m.close;
    if (caret) {
        const qsizetype c = caret_at + m.open.size();
        e.after = {c, c};
    } else {
        e.after = {e.from + m.open.size(), e.from + m.open.size() + content.size()};
    }
    return e;
}

// Several lines: each line's text is wrapped on its own (emphasis does not
// cross paragraphs), after its quote, list or heading marker.
qsizetype content_start(QStringView s);

std::optional<FormatEdit> inline_format(Format f, QStringView text, TextSelection sel)
{
    const std::vector<Line> lines = scan_lines(text, sel.end());
    const size_t first = line_of(lines, sel.start());
    const size_t last = line_of(lines, sel.end());
    for (size_t i = first; i <= last; ++i)
        if (is_code(lines[i].kind)) return std::nullopt;
    const bool caret = sel.anchor == sel.position;
    if (first == last) return inline_in_line(f, text, lines[first], sel.start(), sel.end(), caret, sel.position);

    // Apply line by line from the bottom, so earlier offsets hold.
    const qsizetype from = lines[first].start;
    const qsizetype to = lines[last].end;
    QString out = text.sliced(from, to - from).toString();
    bool changed = false;
    for (size_t i = last + 1; i-- > first;) {
        const Line &l = lines[i];
        const qsizetype a = std::max(sel.start(), l.start + content_start(l.text(text)));
        const qsizetype b = std::min(sel.end(), l.end);
        if (a >= b || l.text(text).sliced(a - l.start, b - a).trimmed().isEmpty()) continue;
        const auto e = inline_in_line(f, text, l, a, b, false, 0);
        if (!e) continue;
        out.replace(e->from - from, e->to - e->from, e->replacement);
        changed = true;
    }
    if (!changed) return std::nullopt;
    FormatEdit e{from, to, out, {from, from + out.size()}};
    return e;
}

// ---- links -----------------------------------------------------------------

std::optional<FormatEdit> link_format(QStringView text, TextSelection sel, QStringView clipboard)
{
    const std::vector<Line> lines = scan_lines(text, sel.end());
    const size_t first = line_of(lines, sel.start());
    if (first != line_of(lines, sel.end()) || is_code(lines[first].kind)) return std::nullopt;
    const Line &line = lines[first];
    const QStringView s = line.text(text);
    const qsizetype a0 = sel.start() - line.start;
    const qsizetype b0 = sel.end() - line.start;

    // Inside a link already: it becomes its text again.
    static const QRegularExpression link(QStringLiteral(R"((?<!!)\[([^\]\n]*)\]\(([^)\n]*)\))"));
    const auto [part, part_at] = near(s, a0);
    for (auto it = link.globalMatch(part); it.hasNext();) {
        const auto m = it.next();
        const qsizetype start = part_at + m.capturedStart(), end = part_at + m.capturedEnd();
        if (a0 < start || b0 > end) continue;
        if (a0 == end && b0 == a0) continue; // just after it
        FormatEdit e;
        e.from = line.start + start;
        e.to = line.start + end;
        e.replacement = m.captured(1);
        e.after = {e.from, e.from + e.replacement.size()};
        return e;
    }

    qsizetype a = a0, b = b0;
    while (a < b && s[a].isSpace()) ++a;
    while (b > a && s[b - 1].isSpace()) --b;
    if (a == b) std::tie(a, b) = word_at(s, a0);
    const QString label = s.sliced(a, b - a).toString();
    QString address = is_link_address(clipboard) ? clipboard.trimmed().toString() : QString();
    // An unbalanced parenthesis would end the destination early (or never).
    if (address.count(u'(') != address.count(u')'))
        address.replace(u'(', QStringLiteral("%28")).replace(u')', QStringLiteral("%29"));
    FormatEdit e;
    e.from = line.start + a;
    e.to = line.start + b;
    e.replacement = u'[' + label + QStringLiteral("](") + address + u')';
    qsizetype caret;
    if (label.isEmpty()) caret = e.from + 1;                          // type the text
    else if (address.isEmpty()) caret = e.from + label.size() + 3;    // type the address
    else caret = e.from + e.replacement.size();                       // done: after the link
    e.after = {caret, caret};
    return e;
}

// ---- line formats ----------------------------------------------------------

struct Prefix {
    qsizetype quote_end = 0;   // after the quote markers
    qsizetype list_from = 0;   // the list marker's indentation start (== quote_end)
    qsizetype marker_from = 0; // the marker
    qsizetype marker_end = 0;  // after the marker and its spaces (== marker_from when none)
    bool bullet = false;
    bool ordered = false;
    qsizetype heading_end = 0; // after "## " from marker_end (== marker_end when none)
    int heading = 0;
};

Prefix read_prefix(QStringView s)
{
    Prefix p;
    const qsizetype i = md::quote_markers(s).end;
    p.quote_end = p.list_from = i;
    qsizetype j = i;
    while (j < s.size() && s[j] == u' ') ++j;
    p.marker_from = p.marker_end = j;
    qsizetype k = j;
    if (k < s.size() && (s[k] == u'-' || s[k] == u'*' || s[k] == u'+')) {
        ++k;
        if (k == s.size() || s[k] == u' ') p.bullet = true;
    } else {
        while (k < s.size() && k - j < 9 && s[k].unicode() < 128 && s[k].isDigit()) ++k;
        if (k > j && k < s.size() && (s[k] == u'.' || s[k] == u')')) {
            ++k;
            if (k == s.size() || s[k] == u' ') p.ordered = true;
        }
    }
    if (p.bullet || p.ordered) {
        while (k < s.size() && s[k] == u' ') ++k;
        p.marker_end = k;
    } else {
        p.marker_from = p.marker_end = j; // the indentation stays the text's
    }
    qsizetype h = p.marker_end;
    while (h < s.size() && s[h] == u'#' && h - p.marker_end < 7) ++h;
    const qsizetype level = h - p.marker_end;
    if (level >= 1 && level <= 6 && (h == s.size() || s[h] == u' ')) {
        while (h < s.size() && s[h] == u' ') ++h;
        p.heading = int(level);
        p.heading_end = h;
    } else {
        p.heading_end = p.marker_end;
    }
    return p;
}

qsizetype content_start(QStringView s) { return read_prefix(s).heading_end; }

// One line's change: [at, at + remove) becomes `insert`.
struct LineEdit {
    qsizetype at = 0;
    qsizetype remove = 0;
    QString insert;
};

// Applies per-line edits to lines [first, last] and maps the selection.
FormatEdit apply_line_edits(QStringView text, const std::vector<Line> &lines, size_t first, size_t last,
                            const std::vector<LineEdit> &edits, TextSelection sel)
{
    FormatEdit e;
    e.from = lines[first].start;
    e.to = lines[last].end;
    auto map = [&](qsizetype pos) {
        qsizetype delta = 0;
        for (size_t i = first; i <= last; ++i) {
            const Line &l = lines[i];
            const LineEdit &le = edits[i - first];
            if (pos > l.end) {
                delta += le.insert.size() - le.remove;
                continue;
            }
            const qsizetype c = pos - l.start;
            qsizetype nc = c;
            if (c >= le.at + le.remove) nc = c - le.remove + le.insert.size();
            else if (c >= le.at) nc = le.at + le.insert.size();
            return l.start + delta + nc;
        }
        return pos + delta;
    };
    for (size_t i = first; i <= last; ++i) {
        const Line &l = lines[i];
        const LineEdit &le = edits[i - first];
        const QStringView s = l.text(text);
        e.replacement += s.first(le.at);
        e.replacement += le.insert;
        e.replacement += s.sliced(le.at + le.remove);
        if (i < last) e.replacement += u'\n';
    }
    e.after = {map(sel.anchor), map(sel.position)};
    return e;
}

int heading_level(Format f) { return int(f) - int(Format::Heading1) + 1; }

std::optional<FormatEdit> line_format(Format f, QStringView text, TextSelection sel)
{
    const std::vector<Line> lines = scan_lines(text, sel.end());
    const size_t first = line_of(lines, sel.start());
    size_t last = line_of(lines, sel.end());
    // A selection that ends at a line's start does not take that line.
    if (last > first && sel.end() == lines[last].start) --last;
    for (size_t i = first; i <= last; ++i)
        if (is_code(lines[i].kind)) return std::nullopt;

    std::vector<Prefix> prefixes;
    bool all = true; // every non-blank line has the format already
    bool any_line = false;
    for (size_t i = first; i <= last; ++i) {
        const QStringView s = lines[i].text(text);
        const Prefix p = read_prefix(s);
        prefixes.push_back(p);
        if (s.trimmed().isEmpty()) continue;
        any_line = true;
        switch (f) {
        case Format::BulletList: all = all && p.bullet; break;
        case Format::NumberedList: all = all && p.ordered; break;
        case Format::Quote: all = all && p.quote_end > 0; break;
        case Format::Paragraph: break;
        default: all = all && p.heading == heading_level(f); break;
        }
    }
    if (!any_line) all = false;

    std::vector<LineEdit> edits;
    int number = 1;
    for (size_t i = first; i <= last; ++i) {
        const QStringView s = lines[i].text(text);
        const Prefix &p = prefixes[i - first];
        const bool blank = s.trimmed().isEmpty() && !(p.bullet || p.ordered);
        LineEdit le;
        switch (f) {
        case Format::BulletList: case Format::NumberedList: {
            const bool had = p.bullet || p.ordered;
            le.at = p.marker_from;
            le.remove = p.marker_end - p.marker_from;
            if (all) break; // off: the marker goes
            if (blank && any_line) { le.remove = 0; break; }
            le.insert = f == Format::BulletList ? QStringLiteral("- ") : QStringLiteral("%1. ").arg(number++);
            if (!had) le.remove = 0;
            break;
        }
        case Format::Quote:
            if (all) {
                // One level less: the last marker and the space after it.
                qsizetype gt = s.lastIndexOf(u'>', p.quote_end - 1);
                le.at = gt;
                le.remove = 1 + (gt + 1 < s.size() && s[gt + 1] == u' ' ? 1 : 0);
            } else {
                le.at = 0;
                le.insert = s.isEmpty() ? QStringLiteral(">") : QStringLiteral("> ");
            }
            break;
        default: {
            // Headings and Paragraph replace the heading marker.
            le.at = p.marker_end;
            le.remove = p.heading_end - p.marker_end;
            const int level = f == Format::Paragraph ? 0 : heading_level(f);
            if (!all && level > 0 && !blank) le.insert = QString(level, u'#') + u' ';
            break;
        }
        }
        edits.push_back(le);
    }
    FormatEdit e = apply_line_edits(text, lines, first, last, edits, sel);
    if (e.replacement == text.sliced(e.from, e.to - e.from)) return std::nullopt;
    return e;
}

// ---- code blocks -----------------------------------------------------------

std::optional<FormatEdit> code_block_format(QStringView text, TextSelection sel)
{
    // Walk on past the selection to the end of a block it is in.
    std::vector<Line> lines = scan_lines(text, sel.end(), [](const Line &l) {
        return l.kind == md::LineKind::FenceOpen || l.kind == md::LineKind::FenceContent;
    });
    const size_t first = line_of(lines, sel.start());
    size_t last = line_of(lines, sel.end());
    if (last > first && sel.end() == lines[last].start) --last;

    if (is_fence_kind(lines[first].kind)) {
        // Inside a fenced block: its fences go, the content stays.
        size_t open = first;
        while (lines[open].kind != md::LineKind::FenceOpen && open > 0) --open;
        size_t close = first;
        while (close + 1 < lines.size() && lines[close].kind != md::LineKind::FenceClose
               && (close == open || lines[close + 1].kind != md::LineKind::FenceOpen))
            ++close;
        const bool closed = lines[close].kind == md::LineKind::FenceClose && close != open;
        const size_t end_line = closed ? close : lines.size() - 1;
        FormatEdit e;
        e.from = lines[open].start;
        e.to = lines[end_line].end;
        // The content between the fences, without the fence lines.
        const qsizetype body_from = lines[open].end + 1;
        const qsizetype body_to = closed ? lines[close].start - 1 : e.to;
        if (body_from <= body_to) e.replacement = text.sliced(body_from, body_to - body_from).toString();
        auto map = [&](qsizetype pos) {
            return std::clamp(pos - (body_from - e.from), e.from, e.from + e.replacement.size());
        };
        e.after = {map(sel.anchor), map(sel.position)};
        return e;
    }
    for (size_t i = first; i <= last; ++i)
        if (is_code(lines[i].kind)) return std::nullopt;

    const qsizetype from = lines[first].start;
    const qsizetype to = lines[last].end;
    const QStringView body = text.sliced(from, to - from);
    // A fence longer than any backtick run inside, so the content cannot close it.
    qsizetype longest = 2;
    for (qsizetype i = 0; i < body.size(); ++i) longest = std::max(longest, run_after(body, i, u'`'));
    const QString fence(longest + 1, u'`');
    FormatEdit e;
    e.from = from;
    e.to = to;
    e.replacement = fence + u'\n' + body.toString() + u'\n' + fence;
    const qsizetype shift = fence.size() + 1;
    e.after = {sel.anchor + shift, sel.position + shift};
    return e;
}

} // namespace

bool is_link_address(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (t.isEmpty() || t.contains(QRegularExpression(QStringLiteral("\\s")))) return false;
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto") return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https" || scheme == u"ftp") && !url.host().isEmpty();
}

std::optional<FormatEdit> format_text(Format format, QStringView text, TextSelection selection,
                                      QStringView clipboard)
{
    selection.anchor = std::clamp<qsizetype>(selection.anchor, 0, text.size());
    selection.position = std::clamp<qsizetype>(selection.position, 0, text.size());
    switch (format) {
    case Format::Bold: case Format::Italic: case Format::Strikethrough: case Format::InlineCode:
        return inline_format(format, text, selection);
    case Format::Link: return link_format(text, selection, clipboard);
    case Format::CodeBlock: return code_block_format(text, selection);
    default: return line_format(format, text, selection);
    }
}

} // namespace lumen::writing
