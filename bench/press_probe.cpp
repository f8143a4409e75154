// One press in the game, measured alone: run under `valgrind --tool=callgrind
// --instr-atstart=no --collect-atstart=no`, it counts instructions and calls only from the press
// to the page at rest.
//   --complete  "Complete" on the first card of the task screen;
//   --purchase  a tap on the shop's first item, which buys it;
//   --floor     a plain page of five rows (a QLabel and a QPushButton each, in a QVBoxLayout),
//               built fresh and swapped into the same window for the page before it: what
//               any fresh page of five rows costs;
//   --motion    with the decorations on (the game is held still otherwise).
// Each press is made once before, unmeasured, so that the measured one finds the fonts and
// pictures loaded. At rest: no decoration runs and the event loop has nothing left to deliver
// (later timers, such as the note's, are not waited for).
//
// Output: one line, "pressed <paint events> <frames>", what the window repainted on the way.
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "bench/repaint_meter.h"
#include "tests/support/game_harness.h"
#include "ui/timing/shown_motion.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <functional>
#include <valgrind/callgrind.h>

namespace {

// Counts every event the application delivers.
class EventCount : public QObject {
public:
    EventCount() { qApp->installEventFilter(this); }
    ~EventCount() override { qApp->removeEventFilter(this); }
    long seen = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++seen;
        return false;
    }
};

// Whether a decoration that ends (not one that loops for as long as it is seen) is running.
bool moving() {
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const ui::ShownMotion* motion : window->findChildren<ui::ShownMotion*>()) {
            const QAbstractAnimation* animation = motion->animation();
            if (animation && animation->totalDuration() >= 0 &&
                animation->state() == QAbstractAnimation::Running)
                return true;
        }
    return false;
}

// Runs the event loop until no decoration that ends runs and three rounds in a row deliver nothing.
void settle() {
    EventCount events;
    for (int quiet = 0; quiet < 3;) {
        const long before = events.seen;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = events.seen == before ? quiet + 1 : 0;
        while (moving())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void click(GameHarness& game, const QString& name) {
    if (!game.press(name)) {
        std::fprintf(stderr, "no button \"%s\" on the top screen\n", qPrintable(name));
        std::exit(1);
    }
    settle();
}

// A plain Qt page of five rows, as a screen of five tasks would be without the game's widgets.
QWidget* plainPage(QWidget* window) {
    auto* page = new QWidget(window);
    auto* column = new QVBoxLayout(page);
    for (int row = 0; row < 5; ++row) {
        column->addWidget(new QLabel(QString("Task number %1\nCoins: %2").arg(row).arg(10 + row)));
        column->addWidget(new QPushButton("Complete"));
    }
    column->addStretch(1);
    page->setGeometry(window->rect());
    return page;
}

} // namespace

int main(int argc, char** argv) {
    bool motion = false;
    const char* kind = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--motion"))
            motion = true;
        else
            kind = argv[i];
    }
    if (!kind || (std::strcmp(kind, "--complete") && std::strcmp(kind, "--purchase") &&
                  std::strcmp(kind, "--floor"))) {
        std::fprintf(stderr, "usage: press_probe --complete|--purchase|--floor [--motion]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int oneArg = 1;
    QApplication app(oneArg, argv);
    GameHarness game;
    ui::ShownMotion::setEnabled(motion);
    click(game, "Login");

    std::function<void()> press;
    QWidget* plain = nullptr;
    if (!std::strcmp(kind, "--complete")) {
        click(game, "Tasks");
        press = [&] { click(game, "Complete"); };
    } else if (!std::strcmp(kind, "--purchase")) {
        Data::coins = 1'000'000;
        click(game, "Shop");
        // The measured tap buys the first item; the one before buys the last.
        click(game, QString::fromStdString(shopLabelOf(costumes.back().item)));
        press = [&] { click(game, QString::fromStdString(shopLabelOf(costumes.front().item))); };
    } else {
        QWidget* window = game.page()->parentWidget();
        press = [&plain, window] {
            QWidget* old = plain ? plain : ui::Navigator::current()->topPage();
            plain = plainPage(window);
            plain->show();
            old->hide();
            if (old != ui::Navigator::current()->topPage())
                old->deleteLater();
            settle();
        };
    }
    if (std::strcmp(kind, "--purchase"))
        press(); // unmeasured, as the purchase's first tap
    RepaintMeter meter(&game.window());
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    press();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    const RepaintMeter::Totals totals = meter.totals();
    std::printf("pressed %ld %ld\n", totals.paintEvents, totals.frames);
    std::fflush(stdout);
    return 0;
}
