#pragma once
// A key press as the interceptors see it, independent of the UI toolkit.
// On this platform "cmd" is the Ctrl key, "ctrl" the Meta (Super) key and
// "alt" the Alt key, so shortcuts read the same as their keystroke texts.
#include <QString>

namespace lumen {

struct Keystroke {
    QString key;        // "a" (letters lower-case), "4", "{", "escape", "enter", ...
    bool cmd = false;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

} // namespace lumen
