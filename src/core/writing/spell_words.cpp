#include "core/writing/spell_words.h"

namespace lumen::writing {

namespace {

constexpr quint16 SKIPPED = md::Marker | md::Code | md::CodeBlock | md::Url | md::Html | md::ListMarker;

// Combining marks count, so a letter followed by a separate accent stays in one word.
bool word_char(QChar c) { return c.isLetterOrNumber() || c.isMark(); }
bool apostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

// A token that reads as a URL, an address, a path or a code name as a whole.
bool skipped_token(QStringView t)
{
    if (t.contains(u"://") || t.startsWith(u"www.", Qt::CaseInsensitive) || t.startsWith(u"mailto:", Qt::CaseInsensitive))
        return true;
    // One hit drops the whole token, so "and/or" gives no words. Digits count beside a dot too
    // ("3.5"), while the full stop in "end." has nothing after it and does no harm.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'@' || c == u'/' || c == u'\\' || c == u'_' || c == u'~') return true;
        // "example.com", "notes.md", "e.g": a dot between two letters.
        if (c == u'.' && i > 0 && i + 1 < t.size() && t[i - 1].isLetterOrNumber() && t[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

void words_of(QStringView line, int from, int to, std::vector<WordRange> &out)
{
    int i = from;
    while (i < to) {
        if (!word_char(line[i])) { ++i; continue; }
        int end = i;
        bool digit = false;
        for (;;) {
            while (end < to && word_char(line[end])) digit |= line[end++].isDigit();
            // "don't", "it’s": an apostrophe between letters is inside the word.
            if (end + 1 < to && apostrophe(line[end]) && word_char(line[end + 1])) { ++end; continue; }
            break;
        }
        // Capitals after the first letter make an acronym or a name (GPX,
        // iPhone, HTTPServer), which dictionaries do not know.
        bool inner_capital = false;
        for (int k = i + 1; k < end && !inner_capital; ++k) inner_capital = line[k].isUpper();
        if (!digit && !inner_capital) out.push_back({i, end - i});
        i = end;
    }
}

// A line of a paragraph that holds nothing the classifier would style: no
// emphasis, code, link, HTML, table, escape or entity, and no block marker
// at its start. Its words are its tokens' words; it needs no styled pass,
// which is most of a line's cost and of a walk through a whole document.
bool plain_prose(QStringView line, const md::LineState &previous)
{
    if (line.isEmpty() || !line[0].isLetter()) return false;
    if ((previous.block != md::Block::Normal && previous.block != md::Block::Paragraph) || previous.quote != 0
        || previous.list_column != 0)
        return false;
    for (const QChar c : line) {
        switch (c.unicode()) {
        case u'`': case u'*': case u'_': case u'[': case u']': case u'<': case u'>': case u'|':
        case u'~': case u'\\': case u'#': case u'&':
            return false;
        default:
            break;
        }
    }
    return true;
}

void token_words(QStringView line, const std::vector<bool> *skip, std::vector<WordRange> &out)
{
    int i = 0;
    const int n = int(line.size());
    auto skipped = [skip](int k) { return skip && (*skip)[size_t(k)]; };
    while (i < n) {
        if (skipped(i) || line[i].isSpace()) { ++i; continue; }
        int end = i;
        while (end < n && !skipped(end) && !line[end].isSpace()) ++end;
        if (!skipped_token(line.mid(i, end - i))) words_of(line, i, end, out);
        i = end;
    }
}

} // namespace

std::vector<WordRange> checkable_words(QStringView line, const md::LineState &previous, md::LineState *next)
{
    std::vector<WordRange> out;
    if (plain_prose(line, previous)) {
        const md::LineResult block = md::classify_block(line, previous);
        if (block.kind == md::LineKind::Paragraph) {
            if (next) *next = block.state;
            token_words(line, nullptr, out);
            return out;
        }
    }
    const md::LineResult r = md::classify_line(line, previous);
    if (next) *next = r.state;
    switch (r.kind) {
    case md::LineKind::FenceOpen: case md::LineKind::FenceContent: case md::LineKind::FenceClose:
    case md::LineKind::IndentedCode: case md::LineKind::Html: case md::LineKind::LinkDefinition:
    case md::LineKind::ThematicBreak: case md::LineKind::TableDelimiter: case md::LineKind::SetextUnderline:
        return out;
    default:
        break;
    }
    // Characters of skipped constructs count as spaces: what is left splits
    // into tokens at them and at white space.
    std::vector<bool> skip(size_t(line.size()), false);
    for (const md::Run &run : r.runs)
        if (run.styles & SKIPPED)
            for (int k = run.start; k < run.start + run.length && k < line.size(); ++k) skip[size_t(k)] = true;
    token_words(line, &skip, out);
    return out;
}

QString preferred_language(const QString &lc_all, const QString &lc_messages, const QString &lang,
                           const QStringList &installed)
{
    if (installed.isEmpty()) return {};
    // The first variable that is set decides alone: with LC_ALL "C" and LANG "de_DE", the search
    // below is passed over.
    QString locale = !lc_all.isEmpty() ? lc_all : !lc_messages.isEmpty() ? lc_messages : lang;
    // "de_DE.UTF-8@euro" -> "de_DE"
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (!locale.isEmpty() && locale != u"C" && locale != u"POSIX") {
        if (installed.contains(locale)) return locale;
        const QString language = locale.section(u'_', 0, 0);
        if (installed.contains(language)) return language;
        // With "de_AT" wanted and only "de_DE" installed, "de_DE" is taken; among several, list
        // order decides. The underscore keeps a longer language code from matching.
        for (const QString &tag : installed)
            if (tag.startsWith(language + u'_')) return tag;
    }
    if (installed.contains(QStringLiteral("en_US"))) return QStringLiteral("en_US");
    return installed.first();
}

} // namespace lumen::writing
