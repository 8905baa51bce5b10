#pragma once
// The one slot for an operation that waits on the user or on the platform (a
// panel, a prompt, an export's file): each such operation owns a context
// object, and every callback of its panels, prompts and timers is bound to
// that context. Starting a new operation destroys the old context, which
// drops every callback still bound to it, so a late answer reaches no one.
#include <QObject>
#include <memory>

namespace lumen {

class TaskSlot {
public:
    // Replaces the pending task; returns the new task's context.
    QObject *begin();
    bool is_current(const QObject *context) const { return context && task_.get() == context; }
    // The task is done; a context that is no longer current is ignored.
    void end(const QObject *context);
    // Drops whatever operation waits, as starting a new one would.
    void cancel();

private:
    std::unique_ptr<QObject> task_;
};

} // namespace lumen
