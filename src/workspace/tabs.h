#pragma once
// The ordered tabs and which one is active, and the wiring that has each
// tab's text input put its edits into the tab's `content`. Knows nothing of
// files, prompts or toasts; the workspace coordinates those around it.
#include "workspace/services.h"
#include "workspace/tab_document.h"
#include "workspace/text_input.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace lumen {

struct Tab {
    TabId id;
    std::unique_ptr<TabDocument> doc;
};

class Tabs : public QObject {
    Q_OBJECT
public:
    // `notify` tells the view that something it shows changed.
    Tabs(TextInputFactory &inputs, std::function<void()> notify);

    const std::vector<Tab> &all() const { return tabs_; }
    TabId active() const { return active_; }
    TabDocument *find(TabId id) const;
    // The invariant says it exists: there is always at least one tab.
    TabDocument &active_document() const;
    int position_of(TabId id) const; // -1 when absent
    bool any_dirty() const;

    // A new, empty tab at the end; the active tab stays as it is.
    TabId create();
    // Removes the tab; when it was active, its right neighbour (or the new
    // last one) becomes active, and when it was the last, a new empty one
    // takes its place. The caller has stopped whatever worked for it.
    void remove(TabId id);

    // Each returns whether the active tab changed.
    bool activate(TabId id);
    bool switch_to(int n); // 1-based position
    bool next();
    bool prev();

private:
    void attach(TabDocument &doc);

    TextInputFactory &inputs_;
    std::function<void()> notify_;
    std::vector<Tab> tabs_;
    TabId active_ = 0;
    TabId next_id_ = 0;
};

} // namespace lumen
