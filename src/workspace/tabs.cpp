#include "workspace/tabs.h"

#include <utility>

namespace lumen {

Tabs::Tabs(TextInputFactory &inputs, std::function<void()> notify) : inputs_(inputs), notify_(std::move(notify))
{
    active_ = create();
}

TabDocument *Tabs::find(TabId id) const
{
    for (const Tab &tab : tabs_)
        if (tab.id == id) return tab.doc.get();
    return nullptr;
}

TabDocument &Tabs::active_document() const
{
    TabDocument *doc = find(active_);
    if (!doc) qFatal("internal error: the active tab %llu is missing", (unsigned long long)active_);
    return *doc;
}

int Tabs::position_of(TabId id) const
{
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].id == id) return int(i);
    return -1;
}

bool Tabs::any_dirty() const
{
    for (const Tab &tab : tabs_)
        if (tab.doc->is_dirty()) return true;
    return false;
}

TabId Tabs::create()
{
    auto doc = std::make_unique<TabDocument>();
    doc->input = inputs_.create_input();
    const TabId id = next_id_++;
    attach(*doc);
    tabs_.push_back({id, std::move(doc)});
    return id;
}

void Tabs::remove(TabId id)
{
    const int n = position_of(id);
    if (n < 0) return;
    const bool was_active = active_ == id;
    tabs_.erase(tabs_.begin() + n);
    if (tabs_.empty()) active_ = create();
    else if (was_active) active_ = tabs_[std::min(size_t(n), tabs_.size() - 1)].id;
}

bool Tabs::activate(TabId id)
{
    if (!find(id)) return false;
    active_ = id;
    return true;
}

bool Tabs::switch_to(int n)
{
    if (n < 1 || size_t(n) > tabs_.size()) return false;
    active_ = tabs_[size_t(n - 1)].id;
    return true;
}

bool Tabs::next()
{
    const int i = position_of(active_);
    if (i < 0) return false;
    active_ = tabs_[(size_t(i) + 1) % tabs_.size()].id;
    return true;
}

bool Tabs::prev()
{
    const int i = position_of(active_);
    if (i < 0) return false;
    active_ = tabs_[(size_t(i) + tabs_.size() - 1) % tabs_.size()].id;
    return true;
}

void Tabs::attach(TabDocument &doc)
{
    TextInput *input = doc.input.get();
    input->set_store(&doc.content);
    // The input puts its edits into the store itself, whose listeners hear
    // of each there; the view's update (the dirty mark, the title and the
    // rest) follows from this. A report that left the revision as it was is
    // no change. The connection dies with the input, which dies before its
    // document's store.
    connect(input, &TextInput::text_changed, this, [this, &doc, seen = doc.content.revision()]() mutable {
        if (std::exchange(seen, doc.content.revision()) != doc.content.revision()) notify_();
    });
    // The status bar shows the cursor while modal editing is on, so moves
    // re-render then; otherwise they cost nothing more than this check.
    connect(input, &TextInput::cursor_changed, this, [this, &doc] {
        if (doc.vim_state.enabled && find(active_) == &doc) notify_();
    });
}

} // namespace lumen
