#pragma once
// The View menu's spelling items: "Check Spelling" (F7), on at start, and
// the "Spelling Language" submenu of the installed dictionaries, any number
// of them checked at once, whose choice holds for the session. Without any
// dictionary both are disabled and the first says why. Made before the
// dictionaries arrive, the submenu is filled when they do.
class QMenu;
class QWidget;

namespace lumen {

class Spelling;

// Appends the items to `view`; F7 acts while `window` is active.
void add_spelling_items(QMenu *view, Spelling &spelling, QWidget *window);

} // namespace lumen
