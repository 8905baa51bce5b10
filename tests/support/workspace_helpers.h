#pragma once
// What a user does to a workspace, for tests that drive one without a window:
// type into the active tab, open a document into a new tab, read the toast;
// and the workspace on fakes that most of those tests start from.
#include "support/fakes.h"
#include "workspace/workspace.h"

#include <QStringList>

namespace lumen::test {

// Typing as the input reports it: the text changes and the workspace hears of it.
inline void type(Workspace &w, const QString &text) { fake_input(w.active_document().input.get())->type(text); }

// The path a chosen document arrives by, without going through a panel.
inline void open_into_new_tab(Workspace &w, const QString &path) { w.open_path(path); }

// The toast on show, or "" when none is.
inline QString toast(const Workspace &w) { return w.toast_message().value_or(QString()); }

// How a WorkspaceFixture starts. Both take effect before the workspace is
// built, because the workspace takes the last queued document into its
// first tab while it is being built.
struct WorkspaceSetup {
    // Handed over as a launch hands them: paths, or file URLs (another
    // machine's are refused). The initializer lets a setup leave it out
    // without a missing-initializer warning.
    QStringList queued = {};
    // Background work waits for the test, the first tab's reading included.
    bool hold_background = false;
};

// A workspace on the fakes with an open queue of its own. Declared after
// whatever it uses (a renderer, a clipboard), so that it goes first.
struct WorkspaceFixture {
    WorkspaceFixture() : WorkspaceFixture(WorkspaceSetup{}) {}
    explicit WorkspaceFixture(const WorkspaceSetup &setup) : w(prepared(setup), queue) {}

    // Lets the workspace pick up what waits in its open queue: one queued
    // document a turn of the event loop, and once the queue is first found
    // empty, the start-up's documents are done (startup_documents_opened).
    // Each of `times` also covers a retry while a panel or prompt is on
    // screen. Tests that wait for queued documents wait here, so how the
    // workspace notices them is written once.
    void pick_up_queued(int times = 1) { fx.timers.advance(times * DocumentOpener::BUSY_RETRY_MS); }

    FakeServices fx;
    OpenUrlQueue queue;
    Workspace w;

private:
    Services prepared(const WorkspaceSetup &setup)
    {
        handle_open_urls(setup.queued, queue);
        fx.background.hold = setup.hold_background;
        return fx.services();
    }
};

} // namespace lumen::test
