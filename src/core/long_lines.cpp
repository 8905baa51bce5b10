#include "core/long_lines.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace lumen {

namespace {

template <typename Ends> qsizetype longest_between(QStringView text, Ends ends)
{
    qsizetype longest = 0, run = 0;
    for (const QChar c : text) {
        if (ends(c)) {
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    return std::max(longest, run);
}

// `cut`, or the start of the character it falls inside of: a letter and its
// combining marks, or an emoji sequence, stay in one piece. Judged from the
// text just around the cut, so that finding every cut stays linear; a
// cluster longer than that (only hostile text has them) is cut where it is.
qsizetype grapheme_start_before(QStringView line, qsizetype cut, qsizetype last)
{
    constexpr qsizetype BEFORE = 64, AFTER = 32;
    const qsizetype from = std::max<qsizetype>(0, cut - BEFORE);
    const qsizetype to = std::min(line.size(), cut + AFTER);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.constData() + from, to - from);
    graphemes.setPosition(cut - from);
    if (graphemes.isAtBoundary()) return cut;
    const qsizetype start = graphemes.toPreviousBoundary();
    // The window's own start counts as a boundary only at the line's start.
    if (start < 0 || (start == 0 && from > 0) || from + start <= last) return cut;
    return from + start;
}

} // namespace

qsizetype longest_line(QStringView text)
{
    return longest_between(text, [](QChar c) {
        return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

qsizetype longest_unbroken_run(QStringView text)
{
    return longest_between(text, [](QChar c) { return c.isSpace(); });
}

std::vector<qsizetype> piece_cuts(QStringView line, qsizetype piece)
{
    std::vector<qsizetype> cuts;
    if (piece < 2) return cuts;
    for (qsizetype last = 0; line.size() - last > piece;) {
        const qsizetype at = last + piece;
        qsizetype cut = at;
        const qsizetype reach = std::max(last + 1, at - piece / 8);
        while (cut > reach && !line[cut - 1].isSpace()) --cut;
        if (!line[cut - 1].isSpace()) {
            cut = at;
            if (line[cut].isLowSurrogate() && line[cut - 1].isHighSurrogate()) --cut;
        }
        cut = grapheme_start_before(line, cut, last);
        cuts.push_back(cut);
        last = cut;
    }
    return cuts;
}

} // namespace lumen
