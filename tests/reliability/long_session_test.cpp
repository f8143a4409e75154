// A simulated day with fifty pet screens open: every screen ticks on its own phase, the total
// decay is exact, and nothing grows but the screens themselves.
#include "app/model/data.h"
#include "app/screens/animal_page.h"
#include "tests/support/game_harness.h"
#include "tests/support/sim_clock.h"
#include "ui/timing/timer_scheduler.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

constexpr int screens = 50;
constexpr std::chrono::seconds day{24 * 60 * 60};
constexpr std::chrono::microseconds period = Data::decayPeriod;

// Opens the fifty pet screens, screen i at start + i * 7 s, so no two share a phase. Returns
// when each one's timer started.
std::vector<SimClock::time_point> openPetScreens(GameHarness& game, SimClock& clock) {
    std::vector<SimClock::time_point> born;
    for (int i = 0; i < screens; ++i) {
        if (i > 0)
            clock.advance(std::chrono::seconds(7));
        game.navigator().push(std::make_unique<AnimalPage>());
        born.push_back(clock.now());
    }
    return born;
}

} // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Second by second through the day: at every second the happiness lost is exactly two per
    // tick that was due by then, each screen ticking at its own start + k * period.
    void aDayOfFiftyPetScreensSecondBySecond() {
        SimClock clock;
        GameHarness game;
        auto& scheduler = ui::TimerScheduler::instance();
        const std::vector<SimClock::time_point> born = openPetScreens(game, clock);
        QCOMPARE(game.navigator().depth(), std::size_t(screens + 1));
        QCOMPARE(scheduler.size(), std::size_t(screens));

        Data::happiness = 100;
        const long rssStart = GameHarness::residentKiB();
        long rssPeak = rssStart;
        std::int64_t ticks = 0;
        for (auto t = std::chrono::seconds(1); t <= day; t += std::chrono::seconds(1)) {
            clock.advance(std::chrono::seconds(1));
            // The screens whose next tick falls on this very second.
            for (const SimClock::time_point b : born)
                if ((clock.now() - b) % period == std::chrono::microseconds(0))
                    ++ticks;
            if (Data::happiness != 100 - 2 * ticks)
                QFAIL(qPrintable(QString("at %1 s: happiness %2, expected %3")
                                     .arg(t.count())
                                     .arg(Data::happiness)
                                     .arg(100 - 2 * ticks)));
            if (t.count() % 3600 == 0) {
                QCOMPARE(scheduler.size(), std::size_t(screens));
                rssPeak = std::max(rssPeak, GameHarness::residentKiB());
            }
        }
        // A day is a whole number of periods, so every screen ticked exactly 288 times in it.
        QCOMPARE(ticks, std::int64_t(288) * screens);
        QCOMPARE(Data::happiness, 100 - 288 * screens * 2);
        QCOMPARE(scheduler.size(), std::size_t(screens));
        std::printf("simulated day, second by second: %lld ticks, happiness 100 -> %lld; "
                    "resident size %ld KiB at the start, at most %ld KiB during the day\n",
                    static_cast<long long>(ticks), static_cast<long long>(Data::happiness),
                    rssStart, rssPeak);
    }

    // The clock jumping a whole day at once: all 288 x 50 ticks run, none lost or doubled.
    void aDayInOneJump() {
        SimClock clock;
        GameHarness game;
        openPetScreens(game, clock);
        // A day is a whole number of periods: from any moment, each screen ticks 288 times.
        Data::happiness = 100;
        const long rssBefore = GameHarness::residentKiB();
        clock.advance(day);
        QCOMPARE(Data::happiness, 100 - 288 * screens * 2);
        QCOMPARE(ui::TimerScheduler::instance().size(), std::size_t(screens));
        std::printf("simulated day in one jump: happiness 100 -> %lld (288 x 50 x 2 = 28800 "
                    "lost); resident size %ld KiB before, %ld KiB after\n",
                    static_cast<long long>(Data::happiness), rssBefore, GameHarness::residentKiB());
    }

    // Closing the screens stops their timers, one by one.
    void closingTheScreensStopsTheirTimers() {
        SimClock clock;
        GameHarness game;
        openPetScreens(game, clock);
        for (int left = screens; left > 0; --left) {
            QCOMPARE(ui::TimerScheduler::instance().size(), std::size_t(left));
            game.navigator().back();
        }
        QCOMPARE(ui::TimerScheduler::instance().size(), 0u);
        const std::int64_t before = Data::happiness;
        clock.advance(day);
        QCOMPARE(Data::happiness, before);
    }

    // A timer of no period starts nothing, and time going by runs nothing for it (rather than
    // ticking for good at one moment).
    void aTimerOfNoPeriodStartsNothing() {
        SimClock clock;
        int ticks = 0;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("period must be positive"));
        const auto id =
            ui::TimerScheduler::instance().add(std::chrono::microseconds(0), [&ticks] { ++ticks; });
        QCOMPARE(id, ui::TimerScheduler::Id(0));
        QCOMPARE(ui::TimerScheduler::instance().size(), 0u);
        clock.advance(std::chrono::seconds(1));
        QCOMPARE(ticks, 0);
    }

    // Games started one after another in one process (as here and in the soak) share the
    // game's font: a new registration per game would keep another copy of the font file each
    // time. Qt numbers registrations by their place in its list, so the number a fresh
    // registration gets shows whether the list grew.
    void freshGamesRegisterTheFontOnce() {
        const auto probe = [] {
            const int id = QFontDatabase::addApplicationFont(":/assets/fonts/Origami-Regular.ttf");
            QFontDatabase::removeApplicationFont(id);
            return id;
        };
        { GameHarness game; }
        const int first = probe();
        QVERIFY(first >= 0);
        for (int i = 0; i < 5; ++i)
            GameHarness game;
        QCOMPARE(probe(), first);
        QCOMPARE(QFontInfo(QFont("Origami")).family(), QStringLiteral("Origami"));
    }
};

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
