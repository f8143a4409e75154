#pragma once

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

namespace ui {

// One scheduler for all periodic timers of the process. Each timer keeps its own phase:
// its ticks come at start + k * period, k = 1, 2, ..., without drift. Adding, cancelling and
// each tick cost O(log n) in the number of live timers, and the process wakes only when a
// tick is due.
class TimerScheduler {
public:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;

    static TimerScheduler& instance();

    // Starts a periodic timer; the first tick comes one full period from now. A period that is
    // not positive starts nothing: a warning, and id 0, which no timer has.
    Id add(std::chrono::microseconds period, std::function<void()> tick);

    // Stops the timer; unknown or already cancelled ids are ignored. Safe from inside a tick.
    void cancel(Id id);

    std::size_t size() const { return timers_.size(); }

    // Replaces the clock (tests simulate time with it); nullptr restores the steady clock.
    void setClock(std::function<Clock::time_point()> now);

    // Runs every tick that is due by the clock, in deadline order, each timer as many times
    // as its period fits. Called by the scheduler's own wake-up; tests call it after
    // moving a simulated clock.
    void runDue();

private:
    TimerScheduler();
    Clock::time_point now() const;
    void arm();

    using Queue = std::multimap<Clock::time_point, Id>;
    struct Timer {
        std::chrono::microseconds period;
        Queue::iterator place;
        std::function<void()> tick;
    };
    std::unordered_map<Id, Timer> timers_;
    Queue queue_;
    std::function<Clock::time_point()> clock_;
    QTimer wakeUp_;
    Id nextId_ = 1;
};

} // namespace ui
