#include "core/writing/smart_punctuation.h"

namespace lumen::writing {

namespace {

constexpr quint16 LEAVE_ALONE = md::Code | md::CodeBlock | md::Url | md::Html;

// A code span still being typed: a run of backticks before `at` that no run
// of the same length closes.
bool in_open_code_span(QStringView s, qsizetype at)
{
    qsizetype open = 0;
    for (qsizetype i = 0; i < at;) {
        if (s[i] == u'\\' && open == 0) { i += 2; continue; }
        if (s[i] != u'`') { ++i; continue; }
        qsizetype n = 0;
        while (i + n < at && s[i + n] == u'`') ++n;
        if (open == 0) open = n;
        else if (n == open) open = 0;
        i += n;
    }
    return open > 0;
}

// A link destination being typed: "](" with no ")" after it yet.
bool in_open_destination(QStringView s, qsizetype at)
{
    const qsizetype opener = s.first(at).lastIndexOf(u"](");
    return opener >= 0 && s.sliced(opener, at - opener).indexOf(u')') < 0;
}

// An HTML tag or comment being typed: "<" then a letter, "/" or "!", not closed yet.
bool in_open_tag(QStringView s, qsizetype at)
{
    const qsizetype lt = s.first(at).lastIndexOf(u'<');
    if (lt < 0 || lt + 1 >= at) return false;
    const QChar next = s[lt + 1];
    if (!next.isLetter() && next != u'/' && next != u'!') return false;
    return s.sliced(lt, at - lt).indexOf(u'>') < 0;
}

// The word the character was typed into, as far back as the last space.
bool in_address(QStringView s, qsizetype at)
{
    qsizetype from = at;
    while (from > 0 && !s[from - 1].isSpace()) --from;
    const QStringView token = s.sliced(from, at - from);
    return token.contains(u"://") || token.startsWith(u"www.", Qt::CaseInsensitive)
           || token.contains(u"<http", Qt::CaseInsensitive) || token.startsWith(u"mailto:", Qt::CaseInsensitive);
}

// Only quote markers, pipes, colons and dashes before `at`: the dashes make
// a rule, an underline, front matter or a table row, not a dash in prose.
bool dash_line(QStringView s, qsizetype at)
{
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = s[i];
        if (c != u'-' && c != u'\u2013' && c != u' ' && c != u'>' && c != u'|' && c != u':') return false;
    }
    return true;
}

bool opens_quote(QChar before, const QuoteMarks &m)
{
    return before.isSpace() || before == u'(' || before == u'[' || before == u'{' || before == u'<'
           || before == u'-' || before == u'\u2013' || before == u'\u2014' || before == u'/'
           || before == m.open_double || before == m.open_single || before == u'\u201C' || before == u'\u2018';
}

} // namespace

QuoteMarks quote_marks_for(QStringView language)
{
    const QStringView lang = language.first(std::min<qsizetype>(language.size(), 2));
    // Low-high marks: German and its neighbours.
    if (lang == u"de" || lang == u"cs" || lang == u"sk" || lang == u"sl" || lang == u"is" || lang == u"lt"
        || lang == u"et" || lang == u"bg" || lang == u"lb")
        return {u'\u201E', u'\u201C', u'\u201A', u'\u2018'};
    // Guillemets, with the single forms.
    if (lang == u"fr" || lang == u"ru" || lang == u"uk" || lang == u"es" || lang == u"it" || lang == u"ca"
        || lang == u"el" || lang == u"nb" || lang == u"nn" || lang == u"no" || lang == u"be" || lang == u"ar")
        return {u'\u00AB', u'\u00BB', u'\u2039', u'\u203A'};
    // The same mark on both sides.
    if (lang == u"sv" || lang == u"fi") return {u'\u201D', u'\u201D', u'\u2019', u'\u2019'};
    // Low then high closing marks.
    if (lang == u"pl" || lang == u"hu" || lang == u"ro" || lang == u"hr")
        return {u'\u201E', u'\u201D', u'\u201A', u'\u2019'};
    if (lang == u"da") return {u'\u00BB', u'\u00AB', u'\u203A', u'\u2039'};
    return {};
}

std::optional<Substitution> smart_punctuation(QStringView line, qsizetype column, const md::LineState &previous,
                                              const QuoteMarks &marks)
{
    if (column < 1 || column > line.size()) return std::nullopt;
    const qsizetype at = column - 1; // the typed character
    const QChar typed = line[at];
    if (!may_substitute(typed)) return std::nullopt;

    const md::LineResult r = md::classify_line(line, previous);
    switch (r.kind) {
    case md::LineKind::FenceOpen: case md::LineKind::FenceContent: case md::LineKind::FenceClose:
    case md::LineKind::IndentedCode: case md::LineKind::Html: case md::LineKind::LinkDefinition:
    case md::LineKind::ThematicBreak: case md::LineKind::SetextUnderline: case md::LineKind::TableDelimiter:
        return std::nullopt;
    default:
        break;
    }
    for (const md::Run &run : r.runs)
        if ((run.styles & LEAVE_ALONE) && at >= run.start && at < run.start + run.length) return std::nullopt;
    if (in_open_code_span(line, at) || in_open_destination(line, at) || in_open_tag(line, at)
        || in_address(line, at))
        return std::nullopt;
    // An escaped character stays as typed: \" \' \- \.
    if (at > 0 && line[at - 1] == u'\\') return std::nullopt;

    const QChar before = at > 0 ? line[at - 1] : QChar(u' ');
    switch (typed.unicode()) {
    case u'"':
        return Substitution{at, column, QString(opens_quote(before, marks) ? marks.open_double : marks.close_double)};
    case u'\'':
        // After a letter it is an apostrophe (don't, the 90s'), which is the
        // right single mark everywhere.
        if (before.isLetterOrNumber()) return Substitution{at, column, QStringLiteral("\u2019")};
        return Substitution{at, column, QString(opens_quote(before, marks) ? marks.open_single : marks.close_single)};
    case u'-':
        if (dash_line(line, at)) return std::nullopt;
        if (before == u'-') return Substitution{at - 1, column, QStringLiteral("\u2013")};
        if (before == u'\u2013') return Substitution{at - 1, column, QStringLiteral("\u2014")};
        return std::nullopt;
    case u'.':
        if (at >= 2 && line[at - 1] == u'.' && line[at - 2] == u'.' && (at < 3 || line[at - 3] != u'.'))
            return Substitution{at - 2, column, QStringLiteral("\u2026")};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace lumen::writing
