#pragma once

#include "tests/soak/model_watch.h"
#include "tests/support/sim_clock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

class GameHarness;
class QAbstractButton;
class QLineEdit;

namespace ui {
class Screen;
} // namespace ui

// Random input to the whole game, as a player with no idea what they are doing would give
// it: presses of whatever controls the top screen offers, the standard back key, text of any
// kind typed or pasted into fields, and the decay clock moving on. After every step it checks
// the model's invariants, the stack depth against the pushes and backs seen so far, the top
// screen after each move, and the happiness lost to the decay timers. A session ends when the
// stack grows past maxDepth (task and shop screens offer no way back) and a fresh game starts.
class SoakRun {
public:
    struct Totals {
        std::uint64_t events = 0;
        std::uint64_t sessions = 0;
        std::uint64_t presses = 0;
        std::uint64_t keyBacks = 0;
        std::uint64_t keystrokes = 0;
        std::uint64_t pastes = 0;
        std::uint64_t clockSteps = 0;
        std::uint64_t decayTicks = 0;
        std::uint64_t pushes = 0;
        std::uint64_t backs = 0;
        std::uint64_t refusedPurchases = 0;
        std::size_t deepestStack = 0;
    };

    SoakRun(std::uint64_t seed, std::size_t maxDepth);
    ~SoakRun();

    // Runs events more steps. Throws std::runtime_error naming the event and what broke.
    void run(std::uint64_t events);

    const Totals& totals() const { return totals_; }

private:
    // What a step must do to the stack: delta -1, 0 or 1, and the kind of screen on top after
    // a push (nullptr for any).
    struct Expect {
        int delta = 0;
        const char* top = nullptr;
    };

    void startSession();
    void endSession();
    void step();
    Expect press();
    Expect keyBack();
    void type();
    void moveClock();
    void paste(QLineEdit* edit, const QByteArray& mime);
    void verify(const char* action, const Expect& expect, ui::Screen* topBefore);
    [[noreturn]] void fail(const std::string& what) const;
    std::uint64_t below(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
    }

    std::mt19937_64 random_;
    std::size_t maxDepth_;
    SimClock clock_;
    std::unique_ptr<GameHarness> game_;
    std::unique_ptr<ModelWatch> watch_;
    // Each pet screen on the stack and when its decay timer started.
    std::map<ui::Screen*, SimClock::time_point> petTimers_;
    std::uint64_t sessionPushes_ = 0;
    std::uint64_t sessionBacks_ = 0;
    const char* action_ = "start";
    Totals totals_;
};
