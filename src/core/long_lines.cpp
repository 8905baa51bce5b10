#include "core/long_lines.h"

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
        cuts.push_back(cut);
        last = cut;
    }
    return cuts;
}

} // namespace lumen
