/*
 * Wires the components together and carries out the few operations that belong to none of them.
 * Components report back through the callbacks given here, and most of these end in notify(),
 * which makes the view render again. Closing shares one path: the opener and the close and quit
 * logic both call do_close_tab(), which drops the tab without asking.
 */
#include "workspace/workspace.h"

#include <QCoreApplication>

namespace lumen {

namespace {
Services checked(Services services)
{
    Q_ASSERT(services.inputs && services.timers);
    return services;
}
} // namespace

// Members are built in the order the header declares them, so each component may take references
// to those before it. Queued documents are started last, when every component exists.
Workspace::Workspace(Services services, OpenUrlQueue &queue, QObject *parent)
    : QObject(parent), services_(checked(services)),
      feedback_(*services_.timers, [this] { notify(); }),
      tabs_(*services_.inputs, [this] { notify(); }),
      output_runs_(feedback_),
      saver_(services_, tabs_, task_, feedback_, [this] { notify(); }),
      opener_(services_, tabs_, task_, feedback_,
              {[this] { notify(); }, [this](TabId id) { do_close_tab(id); },
               [this] { emit startup_documents_opened(); }}),
      close_quit_(services_, tabs_, task_, saver_,
                  {[this] { notify(); }, [this](TabId id) { do_close_tab(id); },
                   [this](TabId id) { emit edits_discarded(id); },
                   [this] { return output_runs_.busy(); },
                   [this](std::function<void()> fn) { output_runs_.when_idle(std::move(fn)); }}),
      modal_(tabs_, [this] { notify(); }),
      formatting_(tabs_, [this] { notify(); })
{
    if (services_.host) services_.host->apply_appearance(dark_mode_);
    opener_.start(queue);
}

Workspace::~Workspace() = default;

void Workspace::new_file()
{
    tabs_.activate(tabs_.create());
    emit focus_requested();
    notify();
}

void Workspace::do_close_tab(TabId id)
{
    TabDocument *doc = tabs_.find(id);
    // An id whose tab is already gone changes nothing and renders nothing.
    if (!doc) return;
    // A file still going in stops: its callbacks go with the tab.
    opener_.end_loading(*doc);
    tabs_.remove(id);
    notify();
}

bool Workspace::escape_cancels_progress() const
{
    const std::optional<TabId> owner = feedback_.shown_progress_owner();
    // Progress without an owner, or owned by another tab, leaves Esc to its other uses.
    if (!owner || *owner != tabs_.active()) return false;
    const VimState &vim = tabs_.active_document().vim_state;
    return !(vim.enabled && vim.mode == VimMode::Insert);
}

std::span<const Workspace::TabShortcut> Workspace::tab_shortcuts()
{
    static const TabShortcut shortcuts[] = {
        {u'1', u'9', QT_TRANSLATE_NOOP("TabShortcuts", "Switch to tab 1 to 9")},
        {u'w', u'w', QT_TRANSLATE_NOOP("TabShortcuts", "Close Tab")},
        {u'{', u'{', QT_TRANSLATE_NOOP("TabShortcuts", "Previous Tab")},
        {u'}', u'}', QT_TRANSLATE_NOOP("TabShortcuts", "Next Tab")},
    };
    return shortcuts;
}

bool Workspace::is_tab_shortcut(const Keystroke &key)
{
    // Shift is not looked at, since many layouts need it to type { and }.
    if (!key.ctrl || key.meta || key.alt || key.key.size() != 1) return false;
    const QChar c = key.key.at(0);
    for (const TabShortcut &s : tab_shortcuts())
        if (c >= s.first && c <= s.last) return true;
    return false;
}

bool Workspace::intercept_tab_shortcuts(const Keystroke &key)
{
    if (!is_tab_shortcut(key)) return false;
    // The check above leaves only 1 to 9 for the last branch, so Ctrl+3 calls switch_to_tab(3) and
    // Ctrl+0 never gets here.
    const QChar c = key.key.at(0);
    if (c == u'w') close_tab(active_tab());
    else if (c == u'{') prev_tab();
    else if (c == u'}') next_tab();
    else switch_to_tab(c.digitValue());
    return true;
}

void Workspace::toggle_preview_mode()
{
    preview_mode_ = !preview_mode_;
    notify();
}

void Workspace::toggle_dark_mode()
{
    dark_mode_ = !dark_mode_;
    if (services_.host) services_.host->apply_appearance(dark_mode_);
    notify();
}

} // namespace lumen
