#pragma once
// Everything the main window shows, derived from the workspace without any
// widget, so the derivation is tested on its own.
#include "core/palette.h"
#include "workspace/tab_document.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumen {

class MarkdownEditor;

struct TabItem {
    TabId id;
    QString label;
    bool active;
    bool operator==(const TabItem &) const = default;
};

enum class Layout { Split, PreviewOnly };
enum class ThemeIcon { Sun, Moon };

struct StatusLine {
    QString mode_label;
    QString position_label;
    bool operator==(const StatusLine &) const = default;
};

struct ToastView {
    QString message;
    bool leaving;
    bool operator==(const ToastView &) const = default;
};

struct MainViewModel {
    QString window_title;
    std::vector<TabItem> tab_items;
    Layout layout = Layout::Split;
    ThemeIcon theme_icon = ThemeIcon::Sun;
    std::optional<StatusLine> status_line;
    // Whether the shown editor takes text from input methods (compose keys,
    // dead keys, IMEs): not in the modal Normal mode, where every key is a
    // command and an input method's text would land in the document.
    bool editor_takes_composed_text = true;
    std::optional<ToastView> toast;
    Palette palette;

    static MainViewModel derive(const MarkdownEditor &workspace);
};

} // namespace lumen
