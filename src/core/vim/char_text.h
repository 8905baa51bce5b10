#pragma once
// The executor's model of a document: characters (Unicode scalar values) split
// into lines at U+000A, with conversions to the editor's UTF-16 columns.
//
// Counting characters rather than UTF-16 units is what keeps the cursor from
// landing between the halves of a surrogate pair. A surrogate without a
// partner (the editor can hold one) is kept as a character of its own, so
// converting back reproduces the editor's text unit for unit.
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::vim {

std::u32string to_chars(QStringView text);
QString to_qstring(std::u32string_view chars);

struct CharPos {
    qsizetype line = 0;
    qsizetype column = 0;
};

class CharText {
public:
    explicit CharText(std::u32string chars);
    explicit CharText(QStringView text) : CharText(to_chars(text)) {}

    const std::u32string &chars() const { return chars_; }
    qsizetype size() const { return qsizetype(chars_.size()); }
    char32_t at(qsizetype offset) const { return chars_[size_t(offset)]; }

    qsizetype line_count() const { return qsizetype(starts_.size()); }
    qsizetype last_line() const { return line_count() - 1; }
    // Offset of the line's first character; size() for a line past the end.
    qsizetype start(qsizetype line) const;
    qsizetype len(qsizetype line) const { return end(line) - start(line); }
    // Offset of the line's terminating line feed, or size() for the last line.
    qsizetype end(qsizetype line) const;
    std::u32string_view line(qsizetype line) const;

    // start(line) + min(column, len(line)).
    qsizetype offset(CharPos pos) const;
    CharPos position(qsizetype offset) const;

    // The character column holding the given UTF-16 column of a line (a column
    // inside a surrogate pair maps to that pair's character), clamped to the line.
    qsizetype char_column(qsizetype line, qsizetype utf16_column) const;
    qsizetype utf16_column(qsizetype line, qsizetype char_column) const;

private:
    std::u32string chars_;
    std::vector<qsizetype> starts_;
};

// Character classes of the word motions: ASCII letters, digits and "_" are
// word characters; space, tab, line feed, form feed and carriage return are
// blanks; everything else (vertical tab and all non-ASCII too) is punctuation.
bool is_word_char(char32_t c);
bool is_blank(char32_t c);
// Unicode White_Space, stripped from the front of a line that J joins.
bool is_white_space(char32_t c);

} // namespace lumen::vim
