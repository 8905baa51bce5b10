#pragma once
// What Enter does on a line of a list item or a block quote, decided from the
// line alone: the editor carries it out as one edit.
//
// Enter after an item's text starts the next item with the same marker ("-",
// "*", "+" as typed; an ordered number one higher with its own "." or ")"; a
// task as an unchecked task) at the same indentation and quote depth; a
// number past CommonMark's nine digits repeats instead. Enter on an item that
// holds nothing but its marker ends the list instead: the line is emptied and
// the cursor goes to a new line after it, so what follows stands apart. Enter
// inside the marker itself, or on any other line, is left to the editor as an
// ordinary line break.
//
// Lines are read as the preview reads them, CommonMark without front matter:
// "- a" under a leading "---" is a list item there too, and "7. a" right
// under a paragraph is that paragraph's text, not an item.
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
std::optional<ListEnter> list_enter(QStringView line, int column, const md::LineState &previous);

} // namespace lumen::writing
