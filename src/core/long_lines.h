#pragma once
// Measures for text that line breaking handles badly. Breaking a line at
// word boundaries looks ahead for the end of each word; with one word of a
// million characters every line of the wrapped paragraph scans to its end,
// which takes minutes. Callers switch such text to breaking at any
// character, which costs the same for every character.
#include <QStringView>

#include <vector>

namespace lumen {

// The longest line, in UTF-16 units; lines end at '\n', U+2028 and U+2029.
qsizetype longest_line(QStringView text);

// The longest run of characters without white space, in UTF-16 units: the
// longest stretch word breaking finds no place to break in.
qsizetype longest_unbroken_run(QStringView text);

// Where to cut a line into pieces of at most `piece` UTF-16 units for
// display: offsets, ascending, each inside the line (never 0 or its
// length). A cut goes just after white space within the last eighth of a
// piece when there is some, so a piece of prose starts with a word, and
// never inside a character as the user sees it (a surrogate pair, a letter
// and its combining marks, an emoji sequence), so every piece holds whole
// characters. Empty when the line fits in one piece.
std::vector<qsizetype> piece_cuts(QStringView line, qsizetype piece);

} // namespace lumen
