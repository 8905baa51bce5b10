#pragma once
// Everything the main window shows, derived from the workspace without any
// widget, so the derivation is tested on its own.
#include "core/palette.h"
#include "workspace/tab_document.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumen {

class Workspace;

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
    // Work under way: a progress indicator in place of the check mark, and a
    // Cancel button.
    bool progress = false;
    // Something went wrong: a warning sign in place of the check mark.
    bool failure = false;
    bool operator==(const ToastView &) const = default;
};

struct MainViewModel {
    QString window_title;
    std::vector<TabItem> tab_items;
    Layout layout = Layout::Split;
    ThemeIcon theme_icon = ThemeIcon::Sun;
    std::optional<StatusLine> status_line;
    // Whether the shown editor takes edits other than the modal commands:
    // typing, input methods (compose keys, dead keys, IMEs), pastes, cuts and
    // drops. Not in the modal Normal mode, where every key is a command.
    bool editor_takes_user_edits = true;
    static bool takes_user_edits(const TabDocument &doc);
    std::optional<ToastView> toast;
    Palette palette;
    // Which text the preview shows: the active tab's revision, or
    // LOADING_REVISION while its file is still being read. Once the whole
    // text is in the tab, it is rendered on the render thread while the
    // editor fills behind its first screen on this one. Revisions are
    // unique across tabs.
    static constexpr quint64 LOADING_REVISION = 0; // real texts start at 1
    quint64 preview_revision = LOADING_REVISION;
    // The tab whose text the preview follows: the active one. The preview
    // hears of that text's edits from its store, not from this model.
    TabId preview_tab = 0;

    static MainViewModel derive(const Workspace &workspace);
};

} // namespace lumen
