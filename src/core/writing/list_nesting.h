#pragma once
// What Tab and Shift+Tab do on a line of a list item: nest it under the item
// above or bring it back out, decided from the line and those above it.
//
// Tab indents the item to the content column of the item above at its own
// depth (its sibling, which becomes its parent): two columns under "- ",
// three under "1. ", four under "10. " or "-   ", as CommonMark needs for
// the item to belong to it. Shift+Tab puts it at its parent's depth. A
// numbered item is renumbered for its new place: 1 as the first child,
// one more than the sibling it now follows otherwise.
#include "core/markdown/markdown_syntax.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace lumen::writing {

struct ItemIndent {
    // The line's first `remove` characters (quote markers, indentation,
    // list marker and its spacing) become `prefix`; equal when the item
    // cannot move (the first item of a list cannot nest, a top-level one
    // cannot come out).
    qsizetype remove = 0;
    QString prefix;
    bool operator==(const ItemIndent &) const = default;
};

// Gives the k-th line above (1 = the one just above), nothing past the start.
using LinesAbove = std::function<std::optional<QString>(int k)>;

// How far up the item above is looked for.
inline constexpr int NESTING_LOOKBACK = 500;

// Nothing when `line` is no list item (or is code): Tab then does what it
// does elsewhere. `previous` is the state the line above leaves.
std::optional<ItemIndent> nest_list_item(QStringView line, const md::LineState &previous, const LinesAbove &above,
                                         bool outward);

} // namespace lumen::writing
