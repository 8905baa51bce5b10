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

} // namespace lumen
