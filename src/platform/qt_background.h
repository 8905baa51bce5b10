#pragma once
// The Background service on a small pool of threads of lower priority, so
// that a long parse never competes with typing on equal terms.
#include "workspace/services.h"

#include <QObject>
#include <QThreadPool>

namespace lumen {

class QtBackground : public QObject, public Background {
    Q_OBJECT
public:
    // Two: a superseded work that still runs (a parse cannot be stopped)
    // does not hold up the one that replaced it.
    static constexpr int THREADS = 2;

    explicit QtBackground(QObject *parent = nullptr);
    // Waits for works still running; their continuations are dropped.
    ~QtBackground() override;

    void run(Work work) override;

    // Blocks until every work started so far has run and its continuation
    // has been delivered. For tests and benchmarks.
    void flush();

private:
    QThreadPool pool_;
};

} // namespace lumen
