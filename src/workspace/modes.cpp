// The window-wide and per-tab mode toggles.
#include "workspace/workspace.h"

namespace lumen {

void Workspace::toggle_dark_mode()
{
    dark_mode_ = !dark_mode_;
    if (services_.host) services_.host->apply_appearance(dark_mode_);
    notify();
}

void Workspace::toggle_vim_mode()
{
    VimState &vim = active_document().vim_state;
    vim.enabled = !vim.enabled;
    // Turning on starts in Normal, whatever mode was left.
    if (vim.enabled) vim.mode = VimMode::Normal;
    // Dropped in both directions, so a half-typed count or operator cannot apply to a later key.
    vim.count_buffer.clear();
    vim.pending_g = false;
    vim.pending_operator.reset();
    notify();
}

} // namespace lumen
