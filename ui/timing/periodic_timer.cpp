/*
 * Holds at most one scheduler timer, id 0 meaning none.
 */
#include "ui/timing/periodic_timer.h"

namespace ui {

void PeriodicTimer::start(std::chrono::microseconds period, std::function<void()> tick) {
    cancel();
    id_ = TimerScheduler::instance().add(period, std::move(tick));
}

void PeriodicTimer::cancel() {
    if (id_ == 0)
        return;
    TimerScheduler::instance().cancel(id_);
    // Makes a repeated cancel(), such as the destructor's, a no-op.
    id_ = 0;
}

} // namespace ui
