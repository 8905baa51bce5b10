#pragma once
#include <QtGlobal>

namespace lumen {

// A cursor position as text inputs report it: line from 0, column from 0 in
// UTF-16 code units from the start of the line.
struct TextPosition {
    qsizetype line = 0;
    qsizetype column = 0;
    bool operator==(const TextPosition &) const = default;
};

// A selection as offsets into the text, in UTF-16 units; anchor == position
// is a caret with nothing selected.
struct TextSelection {
    qsizetype anchor = 0;
    qsizetype position = 0;
    qsizetype start() const { return anchor < position ? anchor : position; }
    qsizetype end() const { return anchor < position ? position : anchor; }
    bool operator==(const TextSelection &) const = default;
};

} // namespace lumen
