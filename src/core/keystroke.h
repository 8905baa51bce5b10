#pragma once
// A key press as the interceptors see it, independent of the UI toolkit.
// Each flag names the key it is on this platform: Ctrl, Meta (Super), Alt
// and Shift, as the keystroke texts of the bindings name them.
#include <QString>

namespace lumen {

struct Keystroke {
    QString key;        // "a" (letters lower-case), "4", "{", "escape", "enter", ...
    bool ctrl = false;
    bool meta = false;
    bool alt = false;
    bool shift = false;
};

} // namespace lumen
