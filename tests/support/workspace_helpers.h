#pragma once
// What a user does to a workspace, for tests that drive one without a window:
// type into the active tab, open a document into a new tab, read the toast.
#include "support/fakes.h"
#include "workspace/workspace.h"

namespace lumen::test {

// Typing as the input reports it: the text changes and the workspace hears of it.
inline void type(Workspace &w, const QString &text) { fake_input(w.active_document().input.get())->type(text); }

// The path a chosen document arrives by, without going through a panel.
inline void open_into_new_tab(Workspace &w, const QString &path) { w.open_path(path); }

// The toast on show, or "" when none is.
inline QString toast(const Workspace &w) { return w.toast_message().value_or(QString()); }

} // namespace lumen::test
