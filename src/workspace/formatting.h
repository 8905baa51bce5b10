#pragma once
// The Format menu's commands on the active tab: the core decides the edit
// (core/writing/text_format.h), this applies it to the tab's input.
#include "core/writing/text_format.h"
#include "workspace/tabs.h"

#include <QString>
#include <functional>

namespace lumen {

class Formatting {
public:
    Formatting(Tabs &tabs, std::function<void()> notify) : tabs_(tabs), notify_(std::move(notify)) {}

    // Formats the active tab's selection (or the word or line at the caret)
    // as one undo step; false when the command does not apply there. A
    // modal Visual selection ends with it, as a modal operator's does.
    // `clipboard` is the clipboard's text, for Link.
    bool apply(writing::Format format, const QString &clipboard = {});

private:
    Tabs &tabs_;
    std::function<void()> notify_;
};

} // namespace lumen
