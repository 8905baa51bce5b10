#include "core/writing/text_counts.h"

#include "core/markdown/markdown_syntax.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace lumen::writing {

namespace {

// Scripts written without spaces between words: their words are the
// boundary finder's, which cuts ideographs one by one.
bool spaceless(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han: case QChar::Script_Hiragana: case QChar::Script_Katakana: case QChar::Script_Bopomofo:
    case QChar::Script_Thai: case QChar::Script_Lao: case QChar::Script_Khmer: case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

// Punctuation, digits and marks belong to the script around them.
bool shared(char32_t c)
{
    const QChar::Script s = QChar::script(c);
    return s == QChar::Script_Common || s == QChar::Script_Inherited;
}

// Em and en dashes part words even without spaces ("yes\u2014no"), as word
// processors count; hyphens, apostrophes, dots, slashes and @ do not.
bool parting_dash(char32_t c) { return c == 0x2013 || c == 0x2014; }

qint64 finder_words(QStringView text)
{
    qint64 words = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), int(text.size()));
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to >= 0; to = finder.toNextBoundary()) {
        for (qsizetype k = from; k < to; ++k)
            if (text[k].isLetterOrNumber()) { ++words; break; }
        from = to;
    }
    return words;
}

// A token between white space is one word when it holds a letter or a
// digit, so "don't", "U.S.A.", "a_b_c", "x@y.com" and a URL count once (as
// wc -w and word processors do); its stretches in a spaceless script count
// by the finder instead, and dashes part it.
qint64 token_words(QStringView token)
{
    enum Kind { Dash, Spaceless, Other };
    qint64 words = 0;
    Kind kind = Other;
    qsizetype start = 0;
    auto close = [&](qsizetype end) {
        const QStringView run = token.mid(start, end - start);
        if (kind == Spaceless) {
            words += finder_words(run);
        } else if (kind == Other) {
            for (QChar ch : run)
                if (ch.isLetterOrNumber()) { ++words; break; }
        }
        start = end;
    };
    for (qsizetype i = 0, next = 0; i < token.size(); i = next) {
        char32_t c = token[i].unicode();
        next = i + 1;
        if (token[i].isHighSurrogate() && next < token.size() && token[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(token[i], token[next++]);
        const Kind k = parting_dash(c) ? Dash
                       : shared(c)     ? (kind == Dash ? Other : kind)
                       : spaceless(c)  ? Spaceless
                                       : Other;
        if (k != kind) {
            close(i);
            kind = k;
        }
    }
    close(token.size());
    return words;
}

// Markdown styles that are syntax, not text.
constexpr quint16 NOT_READ = md::Marker | md::Url | md::Html | md::ListMarker | md::Rule;

} // namespace

TextCounts count_text(QStringView text)
{
    TextCounts total;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i].isSpace()) { ++i; continue; }
        qsizetype end = i;
        while (end < n && !text[end].isSpace()) ++end;
        const QStringView token = text.mid(i, end - i);
        for (QChar ch : token)
            if (!ch.isLowSurrogate()) ++total.characters;
        total.words += token_words(token);
        i = end;
    }
    return total;
}

TextCounts count_markdown(QStringView markdown)
{
    std::vector<QStringView> lines;
    for (qsizetype start = 0;;) {
        const qsizetype end = markdown.indexOf(u'\n', start);
        lines.push_back(markdown.mid(start, (end < 0 ? markdown.size() : end) - start));
        if (end < 0) break;
        start = end + 1;
    }
    QString reading;
    reading.reserve(markdown.size());
    md::LineState state;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        // A table's header row and a setext heading are known by the lines after them.
        const md::Lookahead ahead = [&](int k) -> std::optional<QString> {
            if (i + size_t(k) >= lines.size()) return std::nullopt;
            return lines[i + size_t(k)].toString();
        };
        const md::LineResult r = md::classify_line(line, state, ahead);
        // Carried over for every kind of line, even those left out below, as the next line is
        // classified from it.
        state = r.state;
        switch (r.kind) {
        case md::LineKind::FenceOpen: case md::LineKind::FenceClose: case md::LineKind::LinkDefinition:
        case md::LineKind::TableDelimiter: case md::LineKind::SetextUnderline: case md::LineKind::ThematicBreak:
            break;
        default: {
            std::vector<bool> keep(size_t(line.size()), true);
            // Code blocks read as written; a code span loses its backticks.
            for (const md::Run &run : r.runs)
                if ((run.styles & NOT_READ) && !(run.styles & md::CodeBlock))
                    for (int k = run.start; k < run.start + run.length && k < line.size(); ++k) keep[size_t(k)] = false;
            // Spaces add no characters to the count, and they keep the text on either side of a
            // blanked run from joining into one word.
            for (qsizetype k = 0; k < line.size(); ++k) reading.append(keep[size_t(k)] ? line[k] : QChar(u' '));
            break;
        }
        }
        // Keeps the last word of a line apart from the first word of the next.
        reading.append(u'\n');
    }
    return count_text(reading);
}

// Adding 229 before the integer division rounds up: 230 words give 1, 231 give 2, and 0 stays 0.
qint64 reading_minutes(qint64 words) { return (words + WORDS_PER_MINUTE - 1) / WORDS_PER_MINUTE; }

} // namespace lumen::writing
