/*
 * Gives the timer scheduler a time moved by hand; the destructor withdraws it because the lambda
 * points at this object.
 */
#include "tests/support/sim_clock.h"

SimClock::SimClock() {
    ui::TimerScheduler::instance().setClock([this] { return now_; });
}

SimClock::~SimClock() {
    ui::TimerScheduler::instance().setClock(nullptr);
}

void SimClock::advance(std::chrono::microseconds by) {
    now_ += by;
    ui::TimerScheduler::instance().runDue();
}
