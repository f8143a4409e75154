#pragma once

#include "ui/timing/timer_scheduler.h"

#include <chrono>

// A simulated clock for the timer scheduler while it lives: time moves only through
// advance(), which then runs every tick that has come due.
class SimClock {
public:
    using time_point = ui::TimerScheduler::Clock::time_point;

    SimClock();
    ~SimClock();
    SimClock(const SimClock&) = delete;
    SimClock& operator=(const SimClock&) = delete;

    time_point now() const { return now_; }
    void advance(std::chrono::microseconds by);

private:
    time_point now_{};
};
