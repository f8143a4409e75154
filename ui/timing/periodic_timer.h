#pragma once

#include "ui/timing/timer_scheduler.h"

#include <chrono>
#include <functional>

namespace ui {

// A cancellable periodic timer owned by one object: cancelled at the latest when the owner
// destroys it. An empty handle is not running.
class PeriodicTimer {
public:
    PeriodicTimer() = default;
    ~PeriodicTimer() { cancel(); }
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Starts ticking every period, the first tick one full period from now. A running timer
    // is cancelled first.
    void start(std::chrono::microseconds period, std::function<void()> tick);
    void cancel();

private:
    TimerScheduler::Id id_ = 0;
};

} // namespace ui
