/*
 * Counts the words and characters of plain or Markdown text, and turns a word count into reading
 * minutes. count_markdown first builds a reading text with the syntax blanked out, then hands it
 * to count_text, so both kinds of input share the same rules for words and URLs. count_text sets
 * URL tokens aside and sums what count_token_run finds in the stretches between them.
 */
#include "core/writing/text_counts.h"

#include "core/markdown/markdown_syntax.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace lumen::writing {

namespace {

bool url_token(QStringView t)
{
    return t.contains(u"://") || t.startsWith(u"www.", Qt::CaseInsensitive)
           || t.startsWith(u"mailto:", Qt::CaseInsensitive);
}

TextCounts count_token_run(QStringView text)
{
    TextCounts c;
    // A surrogate pair is counted once, by its high half.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isSpace() && !text[i].isLowSurrogate()) ++c.characters;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text.data(), int(text.size()));
    qsizetype from = 0;
    // Segments of spaces or punctuation come up here too: "Hi, you" has four segments but two
    // words.
    for (qsizetype to = words.toNextBoundary(); to >= 0; to = words.toNextBoundary()) {
        for (qsizetype k = from; k < to; ++k)
            if (text[k].isLetterOrNumber()) { ++c.words; break; }
        from = to;
    }
    return c;
}

// Markdown styles that are syntax, not text.
constexpr quint16 NOT_READ = md::Marker | md::Url | md::Html | md::ListMarker | md::Rule;

} // namespace

TextCounts count_text(QStringView text)
{
    // URL tokens are cut out; the runs between them are counted whole.
    TextCounts total;
    qsizetype run = 0, i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i].isSpace()) { ++i; continue; }
        qsizetype end = i;
        while (end < n && !text[end].isSpace()) ++end;
        if (url_token(text.mid(i, end - i))) {
            total += count_token_run(text.mid(run, i - run));
            run = end;
        }
        i = end;
    }
    total += count_token_run(text.mid(run));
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
