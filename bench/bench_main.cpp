// Measures the whole game in one run and prints one table. Every figure is measured in pairs
// with its floor, the two taken back to back and each pair in the other order than the one
// before, so that a busy moment of the machine falls on both. Each cell gives the median and,
// in brackets, the range over the pairs; the ratio is the median of the pairs' own ratios.
//
//   start-up: the game against a bare Qt window (empty, and with one line of text): time to
//             the first painted frame, peak memory, and instructions run (callgrind); and its
//             instructions against the plain program painting the login screen (startup_floor);
//   transitions: a page transition at scale 3 against scale 1, press to the page at rest and
//             the frames drawn on the way, in games with their transitions and decorations on;
//   presses:  "Complete" and a purchase against a plain fresh page of five rows swapped into the
//             same window: instructions from the press to the page at rest (callgrind), frames,
//             paint events and text measured; and each with its decorations on against the same
//             press held still;
//   moves:    a move on a deep stack against the same move in a second game, running beside
//             it, whose stack stays at depth 10; and the memory each covered screen keeps;
//   timers:   the decay timers with many alive against ten alive;
//   idle:     the game with its decorations against the same game held still, side by side, on
//             the pet screen and the login screen, minimised and hidden: CPU, wake-ups, frames,
//             paint events and repainted area; and the game beside an idle bare window with text;
//   fields:   a focused text field holding 10 MiB of text against one holding a line: the CPU
//             it uses sitting idle, and a key typed into the middle of its text.
//
// Usage: fernquill_bench [--pairs N] [--idle-seconds N] [--plot FILE] [--quick] [--fields-only]
//                        [--only startup|presses|transitions|moves|timers|idle|fields]
//        fernquill_bench --serve-moves   (a game the bench drives over standard input)
//        fernquill_bench --serve-settle N (a game that times N rounds of page transitions)
#include "app/model/data.h"
#include "bench/plot.h"
#include "bench/process_probe.h"
#include "bench/repaint_meter.h"
#include "tests/support/game_harness.h"
#include "ui/timing/shown_motion.h"
#include "ui/timing/timer_scheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <malloc.h>
#include <map>
#include <memory>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread spread(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    const double median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return {median, values.front(), values.back()};
}

std::string fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// "92.6 ms (90.1–95.3)"
std::string show(const Spread& s, int digits, const std::string& unit) {
    return fixed(s.median, digits) + unit + " (" + fixed(s.low, digits) + "–" +
           fixed(s.high, digits) + ")";
}

struct Row {
    std::string what;
    std::string value;
    std::string floor;
    std::string ratio;
};

std::vector<Row> rows;
// Lines printed under the table: what a run checked beyond its figures.
std::vector<std::string> checks;

// value[i] was measured beside floor[i]. Pairs whose floor is 0 have no ratio, nor has a row
// whose floor is 0 in most pairs (an idle game held still).
void pairedRow(const std::string& what, const std::vector<double>& value,
               const std::vector<double>& floor, const std::string& floorName, int digits,
               const std::string& unit) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < value.size() && i < floor.size(); ++i)
        if (floor[i] > 0 && spread(floor).median > 0)
            ratios.push_back(value[i] / floor[i]);
    rows.push_back({what, show(spread(value), digits, unit),
                    show(spread(floor), digits, unit) + " " + floorName,
                    ratios.empty() ? "-" : show(spread(ratios), 2, "x")});
}

void targetRow(const std::string& what, const std::vector<double>& value, double target, int digits,
               const std::string& unit) {
    std::vector<double> ratios;
    for (double v : value)
        ratios.push_back(v / target);
    rows.push_back({what, show(spread(value), digits, unit),
                    fixed(target, digits) + unit + " (target)", show(spread(ratios), 2, "x")});
}

void fail(const std::string& what, const ProbeRun& run) {
    std::fprintf(stderr, "%s failed; its output:\n", what.c_str());
    for (const std::string& line : run.lines)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

// --- start-up -------------------------------------------------------------------------------

void startupTimes(const std::string& probe, const std::string& platform, int pairs) {
    const std::vector<std::string> env{"QT_QPA_PLATFORM=" + platform};
    const std::vector<std::vector<std::string>> kinds{{}, {"--bare"}, {"--bare-text"}};
    // One untimed run of each first, so that every timed run finds its files in memory.
    for (const auto& args : kinds)
        runProbe(probe, args, env);
    std::vector<double> ms[3], rss[3];
    for (int pair = 0; pair < pairs; ++pair) {
        for (int k = 0; k < 3; ++k) {
            const int kind = (pair + k) % 3; // each pair starts with another of the three
            const ProbeRun run = runProbe(probe, kinds[kind], env);
            if (!run.ok || run.millisToPainted <= 0) {
                fail("start-up probe on " + platform, run);
                return;
            }
            ms[kind].push_back(run.millisToPainted);
            rss[kind].push_back(run.peakRssMiB);
        }
    }
    const std::string where = " (" + platform + ")";
    const std::string bare = "(bare Qt window)";
    const std::string text = "(bare Qt window with one line of text)";
    pairedRow("Start-up to first painted login screen" + where, ms[0], ms[1], bare, 1, " ms");
    pairedRow("Start-up to first painted login screen" + where, ms[0], ms[2], text, 1, " ms");
    pairedRow("Peak RSS at start-up" + where, rss[0], rss[1], bare, 1, " MiB");
    pairedRow("Peak RSS at start-up" + where, rss[0], rss[2], text, 1, " MiB");
}

// Instructions the probe runs until its first frame, in all its threads, in millions.
// scale: Qt's scale factor for the probe's screen (2 draws every picture at ratio 2).
double instructions(const std::string& probe, const std::vector<std::string>& args, int scale = 1) {
    std::vector<std::string> all{"--tool=callgrind", "--callgrind-out-file=/dev/null", probe};
    all.insert(all.end(), args.begin(), args.end());
    const ProbeRun run = runProbe(
        "valgrind", all, {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=" + std::to_string(scale)});
    const std::string marker = "Collected : ";
    for (const std::string& line : run.lines)
        if (const std::size_t at = line.find(marker); at != std::string::npos && run.ok)
            return std::stod(line.substr(at + marker.size())) / 1e6;
    fail("valgrind --tool=callgrind on the start-up probe", run);
    return 0;
}

// plainProgram: the plain Qt program that paints what the login screen shows (startup_floor).
void startupInstructions(const std::string& probe, const std::string& plainProgram, int pairs) {
    std::vector<double> game, text, game2x, plain;
    for (int pair = 0; pair < pairs; ++pair) {
        // The four in turn, each pair starting with another of them.
        for (int k = 0; k < 4; ++k) {
            switch ((pair + k) % 4) {
            case 0:
                game.push_back(instructions(probe, {}));
                break;
            case 1:
                text.push_back(instructions(probe, {"--bare-text"}));
                break;
            case 2:
                game2x.push_back(instructions(probe, {}, 2));
                break;
            default:
                plain.push_back(instructions(plainProgram, {}));
                break;
            }
        }
        if (game.back() == 0 || text.back() == 0 || game2x.back() == 0 || plain.back() == 0)
            return;
    }
    const std::string title =
        "Start-up instructions to first painted login screen (offscreen, callgrind)";
    pairedRow(title, game, text, "(bare Qt window with one line of text)", 1, "M");
    pairedRow(title, game, plain, "(plain Qt program painting the login screen)", 1, "M");
    pairedRow("Start-up instructions at 2x scale (offscreen, callgrind)", game2x, game,
              "(the game at 1x)", 1, "M");
}

// --- presses ---------------------------------------------------------------------------------

// What one press cost, from the press to the page at rest (press_probe under callgrind).
struct PressCost {
    double instructions = 0; // millions
    double paintEvents = 0;
    double frames = 0;
    double textMeasured = 0; // calls of QFontMetrics::boundingRect
};

// Calls of the functions whose name holds name, summed over their callers, from a callgrind
// output file (where a name is given as "(id) name" the first time and as "(id)" after).
double callsTo(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    std::map<std::string, std::string> names;
    double calls = 0;
    bool counting = false;
    for (std::string line; std::getline(in, line);) {
        const bool callee = line.rfind("cfn=", 0) == 0;
        if (callee || line.rfind("fn=", 0) == 0) {
            std::string function = line.substr(callee ? 4 : 3);
            if (const std::size_t close = function.find(')');
                !function.empty() && function[0] == '(' && close != std::string::npos) {
                const std::string id = function.substr(0, close + 1);
                if (close + 2 < function.size())
                    names[id] = function.substr(close + 2);
                function = names[id];
            }
            counting = callee && function.find(name) != std::string::npos;
        } else if (line.rfind("calls=", 0) == 0) {
            if (counting)
                calls += std::stod(line.substr(6));
            counting = false;
        }
    }
    return calls;
}

// kind: --complete, --purchase or --floor (see press_probe); 0 instructions when it failed.
PressCost pressCost(const std::string& probe, const std::string& kind, bool motion) {
    const std::string out =
        QDir::temp().filePath(QString("fernquill-press-%1.callgrind").arg(getpid())).toStdString();
    std::vector<std::string> args{"--tool=callgrind",
                                  "--instr-atstart=no",
                                  "--collect-atstart=no",
                                  "--callgrind-out-file=" + out,
                                  probe,
                                  kind};
    if (motion)
        args.push_back("--motion");
    const ProbeRun run = runProbe("valgrind", args);
    PressCost cost;
    const std::string marker = "Collected : ";
    for (const std::string& line : run.lines) {
        if (const std::size_t at = line.find(marker); at != std::string::npos)
            cost.instructions = std::stod(line.substr(at + marker.size())) / 1e6;
        std::sscanf(line.c_str(), "pressed %lf %lf", &cost.paintEvents, &cost.frames);
    }
    cost.textMeasured = callsTo(out, "QFontMetrics::boundingRect(");
    std::remove(out.c_str());
    if (!run.ok || cost.instructions == 0) {
        fail("valgrind --tool=callgrind on the press probe " + kind, run);
        return {};
    }
    return cost;
}

std::vector<double> column(const std::vector<PressCost>& costs, double PressCost::*field) {
    std::vector<double> values;
    for (const PressCost& cost : costs)
        values.push_back(cost.*field);
    return values;
}

// "Complete" and a purchase, held still, against a plain fresh page of five rows swapped in, the
// three in turn; then each with its decorations on against the same press held still.
void presses(const std::string& probe, int pairs) {
    const std::string kinds[3] = {"--floor", "--complete", "--purchase"};
    std::vector<PressCost> still[3];
    for (int pair = 0; pair < pairs; ++pair)
        for (int k = 0; k < 3; ++k) {
            const int kind = (pair + k) % 3;
            still[kind].push_back(pressCost(probe, kinds[kind], false));
            if (still[kind].back().instructions == 0)
                return;
        }
    const std::string floor = "(a plain fresh page of five rows swapped in)";
    const std::string names[3] = {"", "Complete", "Purchase"};
    for (int k : {1, 2}) {
        pairedRow(names[k] +
                      ": instructions from press to the page at rest (held still, callgrind)",
                  column(still[k], &PressCost::instructions),
                  column(still[0], &PressCost::instructions), floor, 1, "M");
        pairedRow(names[k] + ": frames drawn", column(still[k], &PressCost::frames),
                  column(still[0], &PressCost::frames), floor, 0, "");
        pairedRow(names[k] + ": paint events", column(still[k], &PressCost::paintEvents),
                  column(still[0], &PressCost::paintEvents), floor, 0, "");
        pairedRow(names[k] + ": text measured (QFontMetrics::boundingRect calls)",
                  column(still[k], &PressCost::textMeasured),
                  column(still[0], &PressCost::textMeasured), floor, 0, "");
    }
    // The decorations run for their time on the wall clock, which callgrind slows: fewer of
    // their frames fall in a press than in the game's own run.
    const int motionPairs = std::min(pairs, 3);
    for (int k : {1, 2}) {
        std::vector<PressCost> moving, held;
        for (int pair = 0; pair < motionPairs; ++pair) {
            if (pair % 2 == 0)
                moving.push_back(pressCost(probe, kinds[k], true));
            held.push_back(pressCost(probe, kinds[k], false));
            if (pair % 2 == 1)
                moving.push_back(pressCost(probe, kinds[k], true));
            if (moving.back().instructions == 0 || held.back().instructions == 0)
                return;
        }
        const std::string what =
            names[k] + " with its decorations on (" + std::to_string(motionPairs) + " pairs): ";
        pairedRow(what + "instructions from press to the page at rest (callgrind)",
                  column(moving, &PressCost::instructions), column(held, &PressCost::instructions),
                  "(the same press held still)", 1, "M");
        pairedRow(what + "frames drawn", column(moving, &PressCost::frames),
                  column(held, &PressCost::frames), "(the same press held still)", 0, "");
    }
}

// --- moves ------------------------------------------------------------------------------------

QAbstractButton* button(QWidget* page, const QString& name) {
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->accessibleName() == name)
            return b;
    std::fprintf(stderr, "no button \"%s\" on the top screen\n", qPrintable(name));
    std::exit(1);
}

// Presses name on the top screen; the time until the event loop has painted the new screen
// and deleted what the old one no longer needs, in milliseconds.
double press(GameHarness& game, const char* name) {
    QAbstractButton* target = button(game.page(), name);
    QElapsedTimer timer;
    timer.start();
    target->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed() / 1e6;
}

double residentMiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The child side: "grow DEPTH" moves through the game (pet -> tasks -> complete -> back arrow
// -> shop -> tap -> back arrow) until the stack is at least that deep and a pet screen is on
// top, and answers "depth D"; "sample N" times N moves from the pet screen to the task screen,
// each closed again with the standard back control, and answers "sample <median ms> <RSS MiB>".
int serveMoves(char* program) {
    // Both games run on the first core, so that neither is the faster for the core it got.
    cpu_set_t first;
    CPU_ZERO(&first);
    CPU_SET(0, &first);
    sched_setaffinity(0, sizeof first, &first);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    GameHarness game;
    Data::coins = 1'000'000'000; // every shop tap succeeds and opens a screen
    press(game, "Login");
    const char* const cycle[] = {"Tasks", "Complete", "Back", "Shop", "Top Hat - Cost: 150pts",
                                 "Back"};
    std::size_t step = 0;
    for (std::string command; std::getline(std::cin, command);) {
        if (command.rfind("grow ", 0) == 0) {
            const std::size_t depth = std::stoul(command.substr(5));
            while (game.navigator().depth() < depth || step % std::size(cycle) != 0)
                press(game, cycle[step++ % std::size(cycle)]);
            std::printf("depth %zu\n", game.navigator().depth());
        } else if (command.rfind("sample ", 0) == 0) {
            std::vector<double> times;
            for (int i = std::stoi(command.substr(7)); i > 0; --i) {
                times.push_back(press(game, "Tasks"));
                game.navigator().back();
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            std::printf("sample %.6f %.6f\n", spread(times).median, residentMiB());
        }
        std::fflush(stdout);
    }
    return 0;
}

// Sends command to a game served by serveMoves and returns the numbers of its answer, which
// starts with answer; empty when the game has gone.
std::vector<double> ask(Child& game, const std::string& command, const std::string& answer) {
    game.send(command);
    for (std::string line; game.readLine(line);) {
        if (line.rfind(answer + " ", 0) != 0)
            continue; // Qt's own messages
        std::vector<double> numbers;
        std::size_t at = answer.size();
        while (at < line.size()) {
            std::size_t used = 0;
            numbers.push_back(std::stod(line.substr(at), &used));
            at += used;
        }
        return numbers;
    }
    return {};
}

struct DepthPoint {
    double depth;
    double floorDepth;
    Spread move;
    Spread floor;
    std::vector<double> moves;
    std::vector<double> floors;
    double rssMiB;
    double floorRssMiB;
    std::vector<double> bytesPerScreen; // per pair, against the shallow game
};

std::vector<DepthPoint> moves(const std::string& self, std::size_t maxDepth, int pairs,
                              int movesPerSample) {
    Child shallow(self, {"--serve-moves"});
    Child deep(self, {"--serve-moves"});
    std::vector<DepthPoint> points;
    const std::vector<double> shallowDepth = ask(shallow, "grow 10", "depth");
    if (shallowDepth.empty()) {
        fail("the shallow game", shallow.finish());
        return points;
    }
    std::vector<std::size_t> checkpoints{10, 1000};
    for (std::size_t d = 2000; d <= maxDepth; d += 1000)
        checkpoints.push_back(d);
    const std::string sample = "sample " + std::to_string(movesPerSample);
    for (std::size_t checkpoint : checkpoints) {
        const std::vector<double> depth = ask(deep, "grow " + std::to_string(checkpoint), "depth");
        if (depth.empty()) {
            fail("the deep game", deep.finish());
            return points;
        }
        DepthPoint point{depth[0], shallowDepth[0], {}, {}, {}, {}, 0, 0, {}};
        std::vector<double> rss, floorRss;
        for (int pair = 0; pair < pairs; ++pair) {
            std::vector<double> d, s;
            if (pair % 2 == 0)
                d = ask(deep, sample, "sample");
            s = ask(shallow, sample, "sample");
            if (pair % 2 == 1)
                d = ask(deep, sample, "sample");
            if (d.size() < 2 || s.size() < 2) {
                fail("a game serving moves", d.empty() ? deep.finish() : shallow.finish());
                return points;
            }
            point.moves.push_back(d[0]);
            point.floors.push_back(s[0]);
            rss.push_back(d[1]);
            floorRss.push_back(s[1]);
            if (point.depth > shallowDepth[0])
                point.bytesPerScreen.push_back((d[1] - s[1]) * 1024 * 1024 /
                                               (point.depth - shallowDepth[0]));
        }
        point.move = spread(point.moves);
        point.floor = spread(point.floors);
        point.rssMiB = spread(rss).median;
        point.floorRssMiB = spread(floorRss).median;
        points.push_back(point);
    }
    return points;
}

// --- page transitions ---------------------------------------------------------------------

// Watches a move's page transition to its end: painted says that a frame was painted after the
// transition had finished, which is the frame that shows the page at rest.
class SettleWatch : public QObject {
public:
    explicit SettleWatch(const ui::Navigator& navigator) : navigator_(navigator) {
        qApp->installEventFilter(this);
    }
    ~SettleWatch() override { qApp->removeEventFilter(this); }

    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || (event->type() == QEvent::Paint && !navigator_.inTransition());
        return false;
    }

private:
    const ui::Navigator& navigator_;
};

// Runs move and times it from the press to the end of the first frame painted after its page
// transition finished, in milliseconds; frames gets the frames the window drew on the way.
double settle(GameHarness& game, RepaintMeter& meter, const std::function<void()>& move,
              long& frames) {
    const long framesBefore = meter.totals().frames;
    QElapsedTimer timer;
    timer.start();
    bool started = false;
    {
        SettleWatch watch(game.navigator());
        move();
        started = game.navigator().inTransition();
        watch.painted = false;
        while (!watch.painted && timer.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    frames = meter.totals().frames - framesBefore;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
    if (!started) {
        std::fprintf(stderr, "a move ran without a page transition\n");
        std::exit(1);
    }
    return ms;
}

// The child side: the game with its page transitions and decorations on, as a player sees it,
// at the scale factor it was started with. Goes from the login screen to the pet screen, then
// moves count times forward to the task screen and back with the standard back control, and
// answers "settle <forward ms> <back ms> <frames forward> <frames back>" for each round.
int serveSettle(char* program, int count) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    GameHarness game;
    ui::Navigator::setAnimated(true);
    ui::ShownMotion::setEnabled(true);
    RepaintMeter meter(&game.window());
    long frames = 0;
    QTest::qWait(200);
    settle(
        game, meter, [&] { button(game.page(), "Login")->click(); }, frames);
    QTest::qWait(200);
    for (int i = 0; i < count; ++i) {
        long framesForward = 0, framesBack = 0;
        const double forward = settle(
            game, meter, [&] { button(game.page(), "Tasks")->click(); }, framesForward);
        QTest::qWait(100);
        const double back = settle(
            game, meter, [&] { game.navigator().back(); }, framesBack);
        QTest::qWait(100);
        std::printf("settle %.3f %.3f %ld %ld\n", forward, back, framesForward, framesBack);
        std::fflush(stdout);
    }
    return 0;
}

// Moves at scale 1 and 3 on platform, each pair of games one at each scale, started in turn.
void transitions(const std::string& self, const std::string& platform, int pairs,
                 int movesPerGame) {
    std::vector<double> ms[2][2], frames[2][2]; // [scale 1, 3][forward, back]
    for (int pair = 0; pair < pairs; ++pair) {
        for (int k = 0; k < 2; ++k) {
            const int which = (pair + k) % 2;
            const std::string scale = which == 0 ? "1" : "3";
            Child game(self, {"--serve-settle", std::to_string(movesPerGame)},
                       {"QT_SCALE_FACTOR=" + scale, "QT_QPA_PLATFORM=" + platform});
            int rounds = 0;
            for (std::string line; game.readLine(line);) {
                if (line.rfind("settle ", 0) != 0)
                    continue;
                double f = 0, b = 0, ff = 0, fb = 0;
                if (std::sscanf(line.c_str(), "settle %lf %lf %lf %lf", &f, &b, &ff, &fb) != 4)
                    continue;
                ms[which][0].push_back(f);
                ms[which][1].push_back(b);
                frames[which][0].push_back(ff);
                frames[which][1].push_back(fb);
                ++rounds;
            }
            const ProbeRun run = game.finish();
            if (!run.ok || rounds != movesPerGame) {
                fail("a game timing its page transitions at scale " + scale + " on " + platform,
                     run);
                return;
            }
        }
    }
    const char* const direction[2] = {"forward (pet screen to tasks)",
                                      "back (tasks to the pet screen)"};
    for (int d = 0; d < 2; ++d) {
        pairedRow(std::string("Page transition ") + direction[d] +
                      ": press to the page at rest, scale 3 (" + platform + ")",
                  ms[1][d], ms[0][d], "(the same at scale 1)", 1, " ms");
        pairedRow(std::string("Page transition ") + direction[d] + ": frames drawn, scale 3 (" +
                      platform + ")",
                  frames[1][d], frames[0][d], "(the same at scale 1)", 0, "");
    }
}

// --- timers -----------------------------------------------------------------------------------

struct TimerCost {
    double tickUs;
    double addCancelUs;
};

TimerCost timers(std::size_t alive) {
    using namespace std::chrono;
    auto& scheduler = ui::TimerScheduler::instance();
    ui::TimerScheduler::Clock::time_point now{};
    scheduler.setClock([&now] { return now; });
    const microseconds period = Data::decayPeriod;
    long ticks = 0;
    std::vector<ui::TimerScheduler::Id> ids;
    const microseconds spacing = period / long(alive);
    for (std::size_t i = 0; i < alive; ++i) {
        ids.push_back(scheduler.add(period, [&ticks] { ++ticks; }));
        now += spacing; // each timer with a phase of its own, spread over one period
    }
    // From here on one tick falls due at each step of the clock.
    const int steps = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i) {
        now += spacing;
        scheduler.runDue();
    }
    const double tickUs = timer.nsecsElapsed() / 1e3 / std::max<long>(ticks, 1);
    timer.restart();
    const int churn = 20000;
    for (int i = 0; i < churn; ++i)
        scheduler.cancel(scheduler.add(period, [] {}));
    const double addCancelUs = timer.nsecsElapsed() / 1e3 / churn;
    for (auto id : ids)
        scheduler.cancel(id);
    scheduler.setClock(nullptr);
    return {tickUs, addCancelUs};
}

void timerRows(std::size_t alive, int pairs) {
    std::vector<double> tick, tickFloor, churn, churnFloor;
    for (int pair = 0; pair < pairs; ++pair) {
        TimerCost many{}, ten{};
        if (pair % 2 == 0)
            many = timers(alive);
        ten = timers(10);
        if (pair % 2 == 1)
            many = timers(alive);
        tick.push_back(many.tickUs);
        tickFloor.push_back(ten.tickUs);
        churn.push_back(many.addCancelUs);
        churnFloor.push_back(ten.addCancelUs);
    }
    const std::string what = "Decay timers, " + std::to_string(alive) + " alive: ";
    pairedRow(what + "one tick", tick, tickFloor, "(10 alive)", 3, " us");
    pairedRow(what + "add + cancel", churn, churnFloor, "(10 alive)", 3, " us");
}

// --- idle -------------------------------------------------------------------------------------

struct Activity {
    double cpuMs = 0;
    double wakeUps = 0; // times a thread went to sleep and was woken again
};

// What all threads of process pid have run so far, read from /proc without waking it.
// Preemptions (involuntary switches) are left out: they say how busy the machine is.
Activity activity(int pid) {
    Activity total;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream schedstat(tasks.filePath(task + "/schedstat").toStdString());
        double runNs = 0;
        schedstat >> runNs;
        total.cpuMs += runNs / 1e6;
        std::ifstream status(tasks.filePath(task + "/status").toStdString());
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total.wakeUps += std::stod(line.substr(24));
    }
    return total;
}

// What a probe's window has repainted, from its answer to "report".
struct Repainted {
    double paintEvents = 0;
    double frames = 0;
    double area = 0;
    double largestShare = 0;
    double wholeFrames = 0;
};

Repainted repainted(Child& child) {
    child.send("report");
    for (std::string line; child.readLine(line);) {
        Repainted r;
        if (std::sscanf(line.c_str(), "repainted %lf %lf %lf %lf %lf", &r.paintEvents, &r.frames,
                        &r.area, &r.largestShare, &r.wholeFrames) == 5)
            return r;
    }
    return {};
}

// One idle game of the run: its probe's arguments, and what it measures each span.
struct IdleGame {
    std::vector<std::string> args;
    bool meters = true; // has a repaint meter (the bare window has none)
    std::unique_ptr<Child> child;
    Activity last;
    Repainted lastPaint;
    std::vector<double> cpuPercent, wakes, frames, paintEvents, areaPercent, largestPercent;
    double wholeFrames = 0;
};

// The idle games side by side, all started together and read at the end of each span: the game
// on the pet screen and on the login screen, minimised and hidden on the pet screen, each with
// its decorations and held still, and an idle bare window with text. CPU time and wake-ups are
// read from /proc without waking them; what they repainted is asked between the readings, so
// the asking falls outside every span.
void idle(const std::string& probe, int seconds, int spans) {
    const double span = double(seconds) / spans;
    const std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    enum {
        petMoving,
        petStill,
        loginMoving,
        loginStill,
        minMoving,
        minStill,
        hidMoving,
        hidStill,
        bare,
        count
    };
    std::vector<IdleGame> games(count);
    games[petMoving].args = {"--idle"};
    games[loginMoving].args = {"--idle", "--stay"};
    games[minMoving].args = {"--idle", "--minimise"};
    games[hidMoving].args = {"--idle", "--hide"};
    for (int moving : {petMoving, loginMoving, minMoving, hidMoving}) {
        games[moving + 1].args = games[moving].args;
        games[moving + 1].args.push_back("--still");
    }
    games[bare].args = {"--bare-text", "--idle"};
    games[bare].meters = false;
    for (IdleGame& game : games)
        game.child = std::make_unique<Child>(probe, game.args, env);
    for (IdleGame& game : games) {
        std::string line;
        while (game.child->readLine(line) && line != "idle") {
        }
        if (line != "idle") {
            fail("the idle probe with " + game.args.back(), game.child->finish());
            return;
        }
    }
    // The first reading once all have gone to sleep after saying so.
    usleep(500'000);
    const auto readAll = [&games](bool counting, double seconds) {
        std::vector<Activity> now;
        for (IdleGame& game : games)
            now.push_back(activity(game.child->pid()));
        for (std::size_t k = 0; k < games.size(); ++k) {
            IdleGame& game = games[k];
            const Repainted paint = game.meters ? repainted(*game.child) : Repainted{};
            if (counting) {
                game.cpuPercent.push_back((now[k].cpuMs - game.last.cpuMs) / 10 / seconds);
                game.wakes.push_back((now[k].wakeUps - game.last.wakeUps) * 60 / seconds);
                game.frames.push_back((paint.frames - game.lastPaint.frames) / seconds);
                game.paintEvents.push_back((paint.paintEvents - game.lastPaint.paintEvents) /
                                           seconds);
                game.areaPercent.push_back((paint.area - game.lastPaint.area) * 100 / seconds);
                game.largestPercent.push_back(paint.largestShare * 100);
                game.wholeFrames = paint.wholeFrames;
            }
            game.lastPaint = paint;
        }
        // What answering cost is left out: the next span starts once each has gone back to
        // sleep after its answer.
        usleep(100'000);
        for (IdleGame& game : games)
            game.last = activity(game.child->pid());
    };
    readAll(false, 0);
    for (int s = 0; s < spans; ++s) {
        usleep(useconds_t(span * 1e6));
        readAll(true, span);
    }
    const std::string spanText =
        ", " + std::to_string(spans) + " spans of " + fixed(span, 1) + " s";
    const std::string still = "(the same game held still)";
    const auto pair = [&](int moving, const std::string& where, bool allRows) {
        const IdleGame& m = games[moving];
        const IdleGame& h = games[moving + 1];
        const std::string what = "Idle " + where + ": ";
        pairedRow(what + "CPU, % of a core" + (moving == petMoving ? " (target 1)" : "") + spanText,
                  m.cpuPercent, h.cpuPercent, still, 3, " %");
        pairedRow(what + "wake-ups per minute", m.wakes, h.wakes, still, 0, "");
        pairedRow(what + "frames per second", m.frames, h.frames, still, 1, "");
        if (!allRows)
            return;
        pairedRow(what + "paint events per second", m.paintEvents, h.paintEvents, still, 1, "");
        pairedRow(what + "repainted area per second, % of the window", m.areaPercent, h.areaPercent,
                  still, 2, " %");
        pairedRow(what + "largest frame, % of the window", m.largestPercent, h.largestPercent,
                  still, 2, " %");
    };
    pair(petMoving, "on the pet screen", true);
    pair(loginMoving, "on the login screen", true);
    pair(minMoving, "minimised, on the pet screen", false);
    pair(hidMoving, "hidden, on the pet screen", false);
    const std::string bareFloor = "(idle bare Qt window with one line of text)";
    pairedRow("Idle on the pet screen, against a bare window: CPU, % of a core",
              games[petMoving].cpuPercent, games[bare].cpuPercent, bareFloor, 3, " %");
    pairedRow("Idle on the pet screen, against a bare window: wake-ups per minute",
              games[petMoving].wakes, games[bare].wakes, bareFloor, 0, "");
    for (const IdleGame& game : games)
        if (game.wholeFrames > 0)
            checks.push_back("FAILED: the idle game with " + game.args.back() + " repainted the " +
                             "whole window " + fixed(game.wholeFrames, 0) + " times");
    if (checks.empty())
        checks.push_back("No idle game repainted the whole window once it had settled.");
}

// --- a heavy field ----------------------------------------------------------------------------

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Counts the paint events of one widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { widget_->removeEventFilter(this); }

    // Runs the event loop until the widget has been painted since count was read.
    void waitFrom(int count) const {
        QElapsedTimer timer;
        timer.start();
        while (paints == count && timer.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += watched == widget_ && event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* widget_;
};

// The CPU this process uses while the event loop runs for seconds with edit focused, in
// percent of one core. The span starts once the field, given the focus again, has been painted
// and nothing has been painted for a while; with blinking, the cursor blinks during the span as
// Qt blinks it by default.
double idlePercent(QLineEdit* edit, double seconds, bool blinking) {
    const PaintCount painted(edit);
    edit->clearFocus();
    edit->setFocus();
    painted.waitFrom(0);
    for (int before = -1; before != painted.paints;) {
        before = painted.paints;
        QTest::qWait(300);
    }
    QStyleHints* hints = QGuiApplication::styleHints();
    const int steady = hints->cursorFlashTime();
    if (blinking)
        hints->setCursorFlashTime(1000);
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double start = cpuSeconds();
    loop.exec();
    const double percent = 100 * (cpuSeconds() - start) / (wall.nsecsElapsed() / 1e9);
    hints->setCursorFlashTime(steady);
    return percent;
}

// One character typed into the middle of edit's text and deleted again: the median of the
// two keys, from the key to the field painted, in milliseconds.
double keyMs(QLineEdit* edit) {
    const PaintCount painted(edit);
    edit->setFocus();
    edit->setCursorPosition(0); // a move either way, so the field is painted
    edit->setCursorPosition(int(edit->text().size() / 2));
    painted.waitFrom(0);
    std::vector<double> times;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Backspace}) {
        const int before = painted.paints;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(edit, key);
        painted.waitFrom(before);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return spread(times).median;
}

// The sign-up form with 10 MiB of words in "Email Address" and a name in "Name", each field
// measured focused, in pairs.
void heavyField(int pairs, double idleSeconds) {
    constexpr int kMiB = 10;
    GameHarness game;
    if (!game.press("Don't have an account?")) {
        std::fprintf(stderr, "no sign-up screen to measure its fields on\n");
        return;
    }
    const QList<QLineEdit*> fields = game.page()->findChildren<QLineEdit*>();
    if (fields.size() < 2) {
        std::fprintf(stderr, "the sign-up screen has %d fields, not 3\n", int(fields.size()));
        return;
    }
    QLineEdit* light = fields[0];
    QLineEdit* heavy = fields[1];
    light->setText("Patches the fox");
    QString words;
    while (words.size() < kMiB * 1024 * 1024)
        words += QStringLiteral("pass word ");
    heavy->setText(words);
    QCoreApplication::processEvents();

    std::vector<double> idle[2], keys[2], blinking[2];
    for (int pair = 0; pair < pairs; ++pair) {
        for (int k = 0; k < 2; ++k) {
            const int which = (pair + k) % 2; // each pair starts with the other field
            QLineEdit* field = which == 0 ? heavy : light;
            idle[which].push_back(idlePercent(field, idleSeconds, false));
            keys[which].push_back(keyMs(field));
            if (pair < 3) // what a blinking cursor would cost
                blinking[which].push_back(idlePercent(field, idleSeconds, true));
        }
    }
    const std::string what = "Focused field holding " + std::to_string(kMiB) + " MiB of words: ";
    const std::string floor = "(a field holding one line)";
    pairedRow(what + "CPU while idle, % of a core (target 5)", idle[0], idle[1], floor, 2, " %");
    pairedRow(what + "a key in the middle, key to painted (target 100 ms)", keys[0], keys[1], floor,
              1, " ms");
    pairedRow(what + "CPU while idle with a blinking cursor (Qt's default; not used)", blinking[0],
              blinking[1], floor, 2, " %");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::strcmp(argv[1], "--serve-moves"))
        return serveMoves(argv[0]);
    if (argc > 2 && !std::strcmp(argv[1], "--serve-settle"))
        return serveSettle(argv[0], std::max(1, std::atoi(argv[2])));
    int pairs = 11;
    int idleSeconds = 60;
    QString plotFile;
    bool quick = false;
    std::string
        only; // one part alone: startup, presses, transitions, moves, timers, idle or fields
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pairs") && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc)
            idleSeconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--plot") && i + 1 < argc)
            plotFile = argv[++i];
        else if (!std::strcmp(argv[i], "--quick"))
            quick = true;
        else if (!std::strcmp(argv[i], "--fields-only"))
            only = "fields";
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
    }
    const auto wants = [&only](const char* part) { return only.empty() || only == part; };
    const bool fieldsOnly = only == "fields";
    if (quick) {
        pairs = std::min(pairs, 3);
        idleSeconds = std::min(idleSeconds, 6);
    }
    const QFileInfo self(argv[0]);
    const std::string selfPath = self.absoluteFilePath().toStdString();
    const std::string probe = QDir(self.absolutePath()).filePath("startup_probe").toStdString();
    const std::string plainProgram =
        QDir(self.absolutePath()).filePath("startup_floor").toStdString();

    // Start-up first, before this process has a QApplication of its own.
    if (wants("startup")) {
        startupTimes(probe, "offscreen", 2 * pairs - 1);
        if (std::getenv("DISPLAY"))
            startupTimes(probe, "xcb", 2 * pairs - 1);
        startupInstructions(probe, plainProgram, pairs);
    }
    if (wants("presses"))
        presses(QDir(self.absolutePath()).filePath("press_probe").toStdString(), pairs);
    if (wants("transitions")) {
        transitions(selfPath, "offscreen", quick ? 2 : 5, quick ? 3 : 5);
        if (std::getenv("DISPLAY"))
            transitions(selfPath, "xcb", quick ? 2 : 5, quick ? 3 : 5);
    }
    std::vector<DepthPoint> points;
    if (wants("moves")) {
        const std::size_t maxDepth = quick ? 2000 : 10000;
        points = moves(selfPath, maxDepth, pairs, quick ? 5 : 11);
        for (const DepthPoint& p : points) {
            if (p.depth < 1100 || &p == &points.back())
                pairedRow(
                    "Move: press to first paint, depth " + fixed(p.depth, 0), p.moves, p.floors,
                    "(a second game beside it, depth " + fixed(p.floorDepth, 0) + ")", 2, " ms");
        }
        if (!points.empty() && !points.back().bytesPerScreen.empty())
            targetRow("Memory per covered screen (RSS over the " +
                          fixed(points.back().depth - points.back().floorDepth, 0) +
                          " screens more than the second game)",
                      points.back().bytesPerScreen, 2048, 0, " B");
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (wants("timers"))
        for (std::size_t alive : {std::size_t(1000), std::size_t(100000)})
            timerRows(alive, pairs);
    if (wants("idle") && idleSeconds > 0)
        idle(probe, idleSeconds, std::max(pairs, 10));
    const int fieldPairs = quick ? 3 : 7;
    if (wants("fields"))
        heavyField(fieldPairs, quick ? 1.0 : 3.0);

    std::printf("| Measure | Value | Floor | Ratio |\n|---|---|---|---|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %s |\n", r.what.c_str(), r.value.c_str(), r.floor.c_str(),
                    r.ratio.c_str());
    if (fieldsOnly)
        std::printf("\nMedian (range) over %d pairs, each value measured back to back with its "
                    "floor; a key the median of typing and deleting one character; the blinking "
                    "cursor 3 pairs.\n",
                    fieldPairs);
    else
        std::printf(
            "\nMedian (range) over %d pairs, each value measured back to back with its floor "
            "(start-up times: %d pairs; page transitions: %d games at each scale, started in "
            "turn, %d rounds each; idle: %d spans side by side; a move: the median of %d moves; "
            "fields: %d pairs, a key the median of typing and deleting one character, the "
            "blinking cursor 3 pairs).\n",
            pairs, 2 * pairs - 1, quick ? 2 : 5, quick ? 3 : 5, std::max(pairs, 10), quick ? 5 : 11,
            fieldPairs);
    for (const std::string& check : checks)
        std::printf("\n%s\n", check.c_str());

    if (!plotFile.isEmpty() && !points.empty()) {
        Series deep{"the game at this depth", QColor(0x0288D1), {}, {}, {}, {}};
        const QString floorDepth = QString::number(points.empty() ? 0 : points.front().floorDepth);
        Series floor{"a second game beside it, kept at depth " + floorDepth,
                     QColor(0x9E9E9E),
                     {},
                     {},
                     {},
                     {}};
        Series memory{"the game at this depth", QColor(0x0288D1), {}, {}, {}, {}};
        for (const DepthPoint& p : points) {
            deep.x.push_back(p.depth);
            deep.y.push_back(p.move.median);
            deep.low.push_back(p.move.low);
            deep.high.push_back(p.move.high);
            floor.x.push_back(p.depth);
            floor.y.push_back(p.floor.median);
            floor.low.push_back(p.floor.low);
            floor.high.push_back(p.floor.high);
            memory.x.push_back(p.depth);
            memory.y.push_back(p.rssMiB);
        }
        const std::vector<Panel> panels{
            {"Move cost, press to first paint: median and range over the pairs",
             "ms",
             {deep, floor}},
            {"Resident memory", "MiB", {memory}}};
        if (!writePlot(plotFile, "stack depth (screens)", panels)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(plotFile));
            return 1;
        }
    }
    return 0;
}
