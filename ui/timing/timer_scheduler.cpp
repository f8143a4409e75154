/*
 * Runs many periodic callbacks off one single-shot QTimer. The queue orders the deadlines, and
 * each map entry keeps its iterator into it, so the two containers have to change together. A
 * change to the earliest deadline or to the clock ends in arm(), which sets the next wake-up; that
 * wake-up calls runDue(), which arms again.
 */
#include "ui/timing/timer_scheduler.h"

#include <QtDebug>

#include <algorithm>

namespace ui {

TimerScheduler& TimerScheduler::instance() {
    static TimerScheduler scheduler;
    return scheduler;
}

TimerScheduler::TimerScheduler() {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp_, &QTimer::timeout, &wakeUp_, [this] { runDue(); });
}

TimerScheduler::Clock::time_point TimerScheduler::now() const {
    return clock_ ? clock_() : Clock::now();
}

void TimerScheduler::setClock(std::function<Clock::time_point()> now) {
    clock_ = std::move(now);
    arm();
}

TimerScheduler::Id TimerScheduler::add(std::chrono::microseconds period,
                                       std::function<void()> tick) {
    // A period of 0 would make every tick due again at once, for good.
    if (period.count() <= 0) {
        qWarning("TimerScheduler: a timer's period must be positive; none started");
        return 0;
    }
    const Id id = nextId_++;
    auto place = queue_.emplace(now() + period, id);
    timers_.emplace(id, Timer{period, place, std::move(tick)});
    if (place == queue_.begin())
        arm();
    return id;
}

void TimerScheduler::cancel(Id id) {
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // Compared before the erase, which invalidates the stored iterator.
    const bool wasFirst = it->second.place == queue_.begin();
    queue_.erase(it->second.place);
    timers_.erase(it);
    if (wasFirst)
        arm();
}

void TimerScheduler::runDue() {
    // Read once, so slow ticks do not extend this pass. With a period of 10 ms, a deadline at 10
    // and the clock at 35, the timer runs for 10, 20 and 30, then waits for 40.
    const Clock::time_point reached = now();
    while (!queue_.empty() && queue_.begin()->first <= reached) {
        const auto [due, id] = *queue_.begin();
        Timer& timer = timers_.at(id);
        queue_.erase(queue_.begin());
        // Queued again before the tick runs, so that a tick cancelling its own timer finds a valid
        // place to erase.
        timer.place = queue_.emplace(due + timer.period, id);
        // The tick may cancel this or any other timer, or add new ones.
        const std::function<void()> tick = timer.tick;
        tick();
    }
    arm();
}

void TimerScheduler::arm() {
    if (queue_.empty()) {
        wakeUp_.stop();
        return;
    }
    if (clock_) {
        // A simulated clock does not move by itself; its owner calls runDue().
        wakeUp_.stop();
        return;
    }
    // Rounded up, since waking early would find nothing due: 2.3 ms left waits 3. An overdue
    // deadline gives a negative wait, raised to 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(queue_.begin()->first - now());
    wakeUp_.start(std::max(wait, std::chrono::milliseconds(0)));
}

} // namespace ui
