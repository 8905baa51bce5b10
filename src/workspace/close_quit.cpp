// Closing tabs and quitting.
#include "workspace/markdown_editor.h"

namespace lumen {

void MarkdownEditor::do_close_tab(TabId id)
{
    const int n = position_of(id);
    if (n < 0) return;
    const bool was_active = active_tab_ == id;
    tabs_.erase(tabs_.begin() + n);
    if (tabs_.empty()) {
        active_tab_ = create_tab();
    } else if (was_active) {
        active_tab_ = tabs_[std::min(size_t(n), tabs_.size() - 1)].id;
    }
    notify();
}

void MarkdownEditor::close_tab(TabId id)
{
    TabDocument *doc = find_tab(id);
    if (!doc) return;
    // A dirty tab needs the save prompt, which is not wired yet: keep it open
    // rather than lose the edits.
    if (doc->is_dirty()) return;
    do_close_tab(id);
}

void MarkdownEditor::quit_with_dirty_check()
{
    if (any_dirty()) return; // the unsaved-changes prompts are not wired yet
    if (services_.host) services_.host->quit();
}

bool MarkdownEditor::confirm_window_close()
{
    if (!any_dirty()) return true;
    quit_with_dirty_check();
    return false;
}

} // namespace lumen
