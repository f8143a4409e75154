// Random input to the whole game for a number of events; exits non-zero on the first fault.
// Usage: soak [--events N] [--seed S] [--max-depth D]
#include "tests/soak/soak_run.h"
#include "tests/support/game_harness.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>
#include <fstream>

#include <unistd.h>

namespace {

// Stops the program with exit code 2 when the option's value is not wholly a number, so "12x" or
// an empty value is refused instead of running as 0. Code 2 keeps a bad command line apart from a
// failed run, which returns 1.
std::uint64_t number(const QCommandLineParser& parser, const QCommandLineOption& option) {
    bool ok = false;
    const std::uint64_t value = parser.value(option).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "soak: --%s needs a whole number\n",
                     qPrintable(option.names().constFirst()));
        std::exit(2);
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption events("events", "Number of random events.", "N", "5000");
    const QCommandLineOption seed("seed", "Seed of the random events.", "S", "1");
    const QCommandLineOption depth("max-depth", "Stack depth that starts a new game.", "D", "60");
    parser.addOptions({events, seed, depth});
    // Handles --help and unknown options by printing a message and ending the program, so the
    // lines below see only a command line that parsed.
    parser.process(app);

    const std::uint64_t count = number(parser, events);
    const std::uint64_t seedValue = number(parser, seed);
    // Taken before the first game exists, so the figure at the start leaves out the screens and
    // fonts a game loads.
    const long rssBefore = GameHarness::residentKiB();
    QElapsedTimer timer;
    timer.start();
    try {
        // Built inside the try block because the constructor already starts a game. It stays alive
        // through the last size reading, which therefore includes the game still open.
        SoakRun soak(seedValue, number(parser, depth));
        // Halfway, the resident size is taken again: it should not keep growing after that.
        soak.run(count / 2);
        const long rssHalf = GameHarness::residentKiB();
        // The subtraction gives an odd count its last event: 5001 runs as 2500 and then 2501.
        soak.run(count - count / 2);
        const SoakRun::Totals& t = soak.totals();
        std::printf("soak: %llu events, seed %llu, %.1f s\n",
                    static_cast<unsigned long long>(t.events),
                    static_cast<unsigned long long>(seedValue), timer.elapsed() / 1000.0);
        std::printf("  %llu games, %llu presses (%llu refused purchases), %llu back keys, "
                    "%llu keystrokes, %llu pastes\n",
                    static_cast<unsigned long long>(t.sessions),
                    static_cast<unsigned long long>(t.presses),
                    static_cast<unsigned long long>(t.refusedPurchases),
                    static_cast<unsigned long long>(t.keyBacks),
                    static_cast<unsigned long long>(t.keystrokes),
                    static_cast<unsigned long long>(t.pastes));
        std::printf("  %llu pushes, %llu backs, deepest stack %zu; %llu clock steps, %llu decay "
                    "ticks\n",
                    static_cast<unsigned long long>(t.pushes),
                    static_cast<unsigned long long>(t.backs), t.deepestStack,
                    static_cast<unsigned long long>(t.clockSteps),
                    static_cast<unsigned long long>(t.decayTicks));
        std::printf("  resident size: %ld KiB at start, %ld KiB halfway, %ld KiB at the end\n",
                    rssBefore, rssHalf, GameHarness::residentKiB());
    } catch (const std::exception& e) {
        // The exception text carries the event number, action and session; the seed is added here
        // so that the same random sequence can be started again.
        std::fprintf(stderr, "soak: FAILED at %s (seed %llu)\n", e.what(),
                     static_cast<unsigned long long>(seedValue));
        return 1;
    }
    return 0;
}
