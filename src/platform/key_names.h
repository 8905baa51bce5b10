#pragma once
#include "core/keystroke.h"

class QKeyEvent;

namespace lumen {

// The toolkit's key event as the interceptors read it: letters lower-case
// with the Shift flag, digits and symbols as their character, other keys by
// name ("escape", "enter", "left", ...).
Keystroke keystroke_from_event(const QKeyEvent &event);

} // namespace lumen
