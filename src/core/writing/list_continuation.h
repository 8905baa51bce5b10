#pragma once
// What Enter does on a line of a list item or a block quote, decided from the
// line alone: the editor carries it out as one edit.
//
// Enter after an item's text starts the next item with the same marker ("-",
// "*", "+" as typed; an ordered number one higher with its own "." or ")"; a
// task as an unchecked task) at the same indentation and quote depth. Enter
// on an item that holds nothing but its marker ends the list instead: the
// line is emptied. Enter inside the marker itself, or on any other line, is
// left to the editor as an ordinary line break.
#include "core/markdown/markdown_syntax.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace lumen::writing {

struct ListEnter {
    enum class Action { Continue, End };
    Action action = Action::Continue;
    // Continue: inserted at the cursor, a line break then the new marker.
    QString insert;
    bool operator==(const ListEnter &) const = default;
};

// `line` is the whole line, `column` the cursor's place in it, `previous` the
// state the line before leaves (so code blocks are told apart from text).
// Lines inside front matter are the caller's to rule out: nothing on the line
// itself says so.
std::optional<ListEnter> list_enter(QStringView line, int column, const md::LineState &previous);

} // namespace lumen::writing
