/*
 * Turns UTF-16 text into an array of characters plus a sorted table of line starts, and maps
 * between offsets, line and column positions and UTF-16 columns. The table is built once in the
 * constructor and every line lookup reads it, so an object describes one fixed text and an edited
 * text needs a new one. The free functions convert whole strings and classify single characters.
 */
#include "core/vim/char_text.h"

#include <algorithm>

namespace lumen::vim {

std::u32string to_chars(QStringView text)
{
    std::u32string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.push_back(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

QString to_qstring(std::u32string_view chars)
{
    QString out;
    out.reserve(qsizetype(chars.size()));
    for (const char32_t c : chars) {
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            // Lone surrogates come here too: they lie below U+10000, so one unit holds them.
            out.append(QChar(char16_t(c)));
        }
    }
    return out;
}

// The table starts with 0 before any line feed is seen, so even empty text has one line. "a\n"
// gives starts 0 and 2: a second, empty line.
CharText::CharText(std::u32string chars) : chars_(std::move(chars))
{
    starts_.push_back(0);
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (chars_[i] == U'\n') starts_.push_back(qsizetype(i) + 1);
    }
}

qsizetype CharText::start(qsizetype line) const
{
    if (line < 0) return 0;
    return line < line_count() ? starts_[size_t(line)] : size();
}

qsizetype CharText::end(qsizetype line) const
{
    if (line < 0) return 0;
    // One before the next line's start is this line's line feed, so len() leaves it out.
    return line + 1 < line_count() ? starts_[size_t(line) + 1] - 1 : size();
}

std::u32string_view CharText::line(qsizetype line) const
{
    return std::u32string_view(chars_).substr(size_t(start(line)), size_t(len(line)));
}

qsizetype CharText::offset(CharPos pos) const
{
    return start(pos.line) + std::clamp<qsizetype>(pos.column, 0, len(pos.line));
}

CharPos CharText::position(qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, size());
    // The last line start at or before the offset.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const qsizetype line = qsizetype(it - starts_.begin()) - 1;
    return {line, offset - starts_[size_t(line)]};
}

// Counts characters that fit wholly within the given units. For "a", a surrogate pair and "b",
// column 2 lies inside the pair: the pair would bring the total to 3, so the loop stops and
// returns 1.
qsizetype CharText::char_column(qsizetype line, qsizetype utf16_column) const
{
    qsizetype units = 0;
    qsizetype col = 0;
    for (const char32_t c : this->line(line)) {
        units += QChar::requiresSurrogates(c) ? 2 : 1;
        if (units > utf16_column) break;
        ++col;
    }
    return col;
}

qsizetype CharText::utf16_column(qsizetype line, qsizetype char_column) const
{
    const std::u32string_view chars = this->line(line);
    const qsizetype n = std::clamp<qsizetype>(char_column, 0, qsizetype(chars.size()));
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i) units += QChar::requiresSurrogates(chars[size_t(i)]) ? 2 : 1;
    return units;
}

bool is_word_char(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')
        || c == U'_';
}

bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\f' || c == U'\r';
}

bool is_white_space(char32_t c)
{
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

} // namespace lumen::vim
