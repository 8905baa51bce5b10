#include "core/long_lines.h"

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
    for (qsizetype at = piece; at < line.size(); at += piece) {
        qsizetype cut = at;
        if (line[cut].isLowSurrogate() && line[cut - 1].isHighSurrogate()) --cut;
        cuts.push_back(cut);
    }
    return cuts;
}

} // namespace lumen
