#pragma once
// The Format menu: inline styles, headings, lists, quote and code block,
// each acting on the selection or on the word or line at the caret.
#include "app/actions.h"
#include "core/writing/text_format.h"

#include <functional>
#include <optional>

class QAction;
class QMenuBar;

namespace lumen {

// Adds the menu to `bar`; `action` gives the command's action to place.
void add_format_menu(QMenuBar *bar, const std::function<QAction *(ActionId)> &action);

// The text edit a Format action stands for; none for other actions.
std::optional<writing::Format> format_of(ActionId id);

} // namespace lumen
