/*
 * Runs a callback once after a delay, unless its context dies first.
 */
#pragma once
#include "workspace/services.h"

namespace lumen {

class QtTimers : public Timers {
public:
    void start(QObject *context, int ms, std::function<void()> fn) override;
};

} // namespace lumen
