#pragma once
// The modal (vi-style) editing of the active tab: the key interceptor and the
// glue between the parser, the command executor and the tab's text input.
#include "core/keystroke.h"
#include "workspace/tabs.h"

#include <QString>
#include <functional>

namespace lumen {

class ModalEditing {
public:
    ModalEditing(Tabs &tabs, std::function<void()> notify) : tabs_(tabs), notify_(std::move(notify)) {}

    // Turns modal editing on (in Normal mode) or off for the active tab.
    void toggle();
    // One key press for the active tab's modal engine: parse it, run the
    // command on the tab's input, store a changed text in `content`, notify.
    void handle_keystroke(const QString &key, bool shift, bool control);
    // Whether the modal interceptor takes this key press; no side effects.
    bool claims_key(const Keystroke &key) const;
    // The modal interceptor; true when the keystroke was taken.
    bool intercept(const Keystroke &key);

private:
    Tabs &tabs_;
    std::function<void()> notify_;
};

} // namespace lumen
