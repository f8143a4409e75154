// Measures the whole game in one run and prints one table, each figure beside its floor:
// start-up and peak memory against a bare Qt window, move cost against stack depth, memory
// per covered screen, decay-timer costs at scale, and the idle game's CPU time and wake-ups.
//
// Usage: fernquill-bench [--idle-seconds N] [--plot FILE] [--quick]
#include "data.h"
#include "game_harness.h"
#include "plot.h"
#include "process_probe.h"
#include "timer_scheduler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double residentMiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Row {
    std::string what;
    std::string value;
    std::string floor;
    std::string ratio;
};

std::vector<Row> rows;

std::string fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// --- start-up -------------------------------------------------------------------------------

void startup(const std::string& probe, const char* platform, int runs) {
    std::vector<double> game, bare, text, gameRss, bareRss, ratios, textRatios, rssRatios,
        textRssRatios, textRss;
    const std::vector<std::string> env{std::string("QT_QPA_PLATFORM=") + platform};
    for (int run = 0; run < runs + 1; ++run) {
        const ProbeRun g = runProbe(probe, {}, env);
        const ProbeRun b = runProbe(probe, {"--bare"}, env);
        const ProbeRun t = runProbe(probe, {"--bare-text"}, env);
        if (!g.ok || !b.ok || !t.ok) {
            std::fprintf(stderr, "start-up probe failed on %s\n", platform);
            return;
        }
        if (run == 0)
            continue; // warm-up
        game.push_back(g.millisToLine);
        bare.push_back(b.millisToLine);
        text.push_back(t.millisToLine);
        ratios.push_back(g.millisToLine / b.millisToLine);
        textRatios.push_back(g.millisToLine / t.millisToLine);
        gameRss.push_back(g.peakRssMiB);
        bareRss.push_back(b.peakRssMiB);
        rssRatios.push_back(g.peakRssMiB / b.peakRssMiB);
        textRss.push_back(t.peakRssMiB);
        textRssRatios.push_back(g.peakRssMiB / t.peakRssMiB);
    }
    const std::string where = std::string(" (") + platform + ")";
    rows.push_back({"Start-up to first painted login screen" + where,
                    fixed(median(game), 1) + " ms", fixed(median(bare), 1) + " ms (bare Qt window)",
                    fixed(median(ratios), 2) + "x"});
    rows.push_back({"Start-up to first painted login screen" + where,
                    fixed(median(game), 1) + " ms",
                    fixed(median(text), 1) + " ms (bare Qt window with one line of text)",
                    fixed(median(textRatios), 2) + "x"});
    rows.push_back({"Peak RSS at start-up" + where, fixed(median(gameRss), 1) + " MiB",
                    fixed(median(bareRss), 1) + " MiB (bare Qt window)",
                    fixed(median(rssRatios), 2) + "x"});
    rows.push_back({"Peak RSS at start-up" + where, fixed(median(gameRss), 1) + " MiB",
                    fixed(median(textRss), 1) + " MiB (bare Qt window with one line of text)",
                    fixed(median(textRssRatios), 2) + "x"});
}

// --- moves ------------------------------------------------------------------------------------

QAbstractButton* button(QWidget* page, const QString& name) {
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->accessibleName() == name)
            return b;
    return nullptr;
}

// The cycle of moves: pet -> tasks -> complete -> back arrow -> shop -> tap -> back arrow.
const char* const cycle[] = {"Tasks", "Complete", "Back", "Shop", "Top Hat - Cost: 150pts", "Back"};

class MoveDriver {
public:
    explicit MoveDriver(GameHarness& game) : game_(game) {}

    // One move, timed from the press until the event loop has painted the new screen and
    // deleted the old page.
    double move() {
        QAbstractButton* target = button(game_.page(), cycle[step_ % std::size(cycle)]);
        ++step_;
        QElapsedTimer timer;
        timer.start();
        target->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return timer.nsecsElapsed() / 1e6;
    }

private:
    GameHarness& game_;
    std::size_t step_ = 0;
};

struct DepthPoint {
    double depth;
    double moveMs;
    double rssMiB;
};

std::vector<DepthPoint> moves(std::size_t maxDepth, std::size_t sample) {
    GameHarness game;
    Data::coins = 1'000'000'000; // every shop tap succeeds and pushes a screen
    game.press("Login");
    MoveDriver driver(game);
    std::vector<DepthPoint> points;
    std::vector<std::size_t> checkpoints{10, 1000};
    for (std::size_t d = 2000; d <= maxDepth; d += 1000)
        checkpoints.push_back(d);
    for (std::size_t checkpoint : checkpoints) {
        while (game.navigator().depth() < checkpoint)
            driver.move();
        std::vector<double> times;
        for (std::size_t i = 0; i < sample; ++i)
            times.push_back(driver.move());
        points.push_back({double(checkpoint), median(times), residentMiB()});
    }
    return points;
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
    const microseconds period(300'000'000);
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

} // namespace

int main(int argc, char** argv) {
    int idleSeconds = 60;
    QString plotFile;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc)
            idleSeconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--plot") && i + 1 < argc)
            plotFile = argv[++i];
        else if (!std::strcmp(argv[i], "--quick"))
            quick = true;
    }
    const std::string probe =
        QDir(QFileInfo(argv[0]).absolutePath()).filePath("startup-probe").toStdString();

    // Start-up first, before this process has a QApplication of its own.
    const int runs = quick ? 3 : 21;
    startup(probe, "offscreen", runs);
    if (std::getenv("DISPLAY"))
        startup(probe, "xcb", runs);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::size_t maxDepth = quick ? 2000 : 10000;
    const std::vector<DepthPoint> points = moves(maxDepth, quick ? 30 : 101);
    const DepthPoint& shallow = points.front();
    const DepthPoint& deep = points.back();
    for (const DepthPoint& p : points) {
        if (p.depth == 10 || p.depth == 1000 || p.depth == double(maxDepth))
            rows.push_back({"Move: press to first paint, depth " + fixed(p.depth, 0),
                            fixed(p.moveMs, 2) + " ms", fixed(shallow.moveMs, 2) + " ms (depth 10)",
                            fixed(p.moveMs / shallow.moveMs, 2) + "x"});
    }
    const double perScreenKiB =
        (deep.rssMiB - shallow.rssMiB) * 1024.0 / (deep.depth - shallow.depth);
    rows.push_back({"Memory per covered screen (RSS growth over " +
                        fixed(deep.depth - shallow.depth, 0) + " moves)",
                    fixed(perScreenKiB * 1024, 0) + " B", "2048 B (target)",
                    fixed(perScreenKiB / 2, 2) + "x"});

    for (std::size_t alive : {std::size_t(10), std::size_t(1000), std::size_t(100000)}) {
        const TimerCost cost = timers(alive);
        static TimerCost floor = cost;
        rows.push_back({"Decay timers, " + std::to_string(alive) + " alive: one tick",
                        fixed(cost.tickUs, 3) + " us", fixed(floor.tickUs, 3) + " us (10 alive)",
                        fixed(cost.tickUs / floor.tickUs, 2) + "x"});
        rows.push_back({"Decay timers, " + std::to_string(alive) + " alive: add + cancel",
                        fixed(cost.addCancelUs, 3) + " us",
                        fixed(floor.addCancelUs, 3) + " us (10 alive)",
                        fixed(cost.addCancelUs / floor.addCancelUs, 2) + "x"});
    }

    if (idleSeconds > 0) {
        const ProbeRun idle =
            runProbe(probe, {"--idle", std::to_string(idleSeconds)}, {"QT_QPA_PLATFORM=offscreen"});
        long long cpuNs = 0;
        long wakes = -1;
        if (idle.ok)
            std::sscanf(idle.line.c_str(), "idle %lld %ld", &cpuNs, &wakes);
        rows.push_back({"Idle on the pet screen, " + std::to_string(idleSeconds) + " s: CPU time",
                        fixed(cpuNs / 1e6, 2) + " ms", "5 ms (target)",
                        fixed(cpuNs / 1e6 / 5, 2) + "x"});
        rows.push_back({"Idle on the pet screen, " + std::to_string(idleSeconds) + " s: wake-ups",
                        std::to_string(wakes), "0 (target)", "-"});
    }

    std::printf("| Measure | Value | Floor | Ratio |\n|---|---|---|---|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %s |\n", r.what.c_str(), r.value.c_str(), r.floor.c_str(),
                    r.ratio.c_str());

    if (!plotFile.isEmpty()) {
        Series cost{"Move cost, press to first paint", "ms", {}, {}};
        Series memory{"Resident memory", "MiB", {}, {}};
        for (const DepthPoint& p : points) {
            cost.x.push_back(p.depth);
            cost.y.push_back(p.moveMs);
            memory.x.push_back(p.depth);
            memory.y.push_back(p.rssMiB);
        }
        if (!writePlot(plotFile, "stack depth (screens)", {cost, memory})) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(plotFile));
            return 1;
        }
    }
    return 0;
}
