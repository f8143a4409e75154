// Starts like the real game (or like a bare Qt window with --bare, or a bare window with
// one line of text with --bare-text), reports the moment its first frame has been painted
// and exits. With --idle it instead settles (the game presses "Login" and waits a second on
// the pet screen), writes "idle" and sits idle until its standard input ends, so that the
// bench can read its CPU time and wake-ups from outside without waking it. With --idle:
//   --stay      stays on the login screen instead;
//   --still     holds the game still (ShownMotion::setEnabled(false)), the floor of the game
//               with its decorations: the same game, without a setting a player could make;
//   --minimise  minimises the window before it says "idle"; --hide hides it.
// Each line "report" on its standard input is answered with what the window has repainted
// since it settled: "repainted <paint events> <frames> <area> <largest share> <whole frames>"
// (see RepaintMeter).
//
// Output: one line, "painted <monotonic ns>" or "idle".
#include "bench/painted_line.h"
#include "bench/repaint_meter.h"
#include "host/app_delegate.h"
#include "host/framework/application_main.h"
#include "host/framework/class_registry.h"
#include "host/main_window.h"
#include "ui/core/navigator.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/backdrop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool idle = false;
bool stay = false;
bool minimise = false;
bool hideWindow = false;
RepaintMeter* meter = nullptr;

// Answers each "report" in what standard input gave.
void answer(const std::string& input) {
    for (std::size_t at = input.find("report"); at != std::string::npos;
         at = input.find("report", at + 1)) {
        RepaintMeter::Totals totals;
        if (meter)
            totals = meter->totals();
        std::printf("repainted %ld %ld %.6f %.6f %ld\n", totals.paintEvents, totals.frames,
                    totals.area, totals.largestShare, totals.wholeWindowFrames);
    }
    std::fflush(stdout);
}

// Reports that the process is idle from now on, and ends it when its standard input ends
// (which is no wake-up until then).
void reportIdle() {
    if (ui::Navigator* navigator = ui::Navigator::current()) {
        QWidget* window = navigator->window();
        if (minimise)
            window->showMinimized();
        else if (hideWindow)
            window->hide();
        meter = new RepaintMeter(window);
    }
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, qApp, [] {
        char buffer[256];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            _exit(0);
        answer(std::string(buffer, std::size_t(got)));
    });
    std::printf("idle\n");
    std::fflush(stdout);
}

// What follows the first frame: the exit, or a second to settle before idling.
void afterFirstFrame() {
    if (idle)
        QTimer::singleShot(1000, qApp, &reportIdle);
    else
        reportPaintedAndExit();
}

// Watches for the first paint of the login screen's backdrop.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<ui::Backdrop*>(watched) && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, idle ? &startIdle : &reportPaintedAndExit);
        }
        return false;
    }

private:
    static void startIdle() {
        ui::Navigator* navigator = ui::Navigator::current();
        if (!stay)
            for (QAbstractButton* button : navigator->topPage()->findChildren<QAbstractButton*>())
                if (button->text() == "Login")
                    button->click();
        afterFirstFrame();
    }
    bool seen_ = false;
};

void installWatch() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new FirstPaintWatch(qApp));
}

// An empty window; with text, one line of text in the default font, which brings up the
// font system as any window with text must.
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (text_)
            painter.drawText(rect(), Qt::AlignCenter, "Fernquill");
        if (!painted_)
            QTimer::singleShot(0, this, &afterFirstFrame);
        painted_ = true;
    }

private:
    bool text_;
    bool painted_ = false;
};

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)

int main(int argc, char** argv) {
    const char* bare = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0 || std::strcmp(argv[i], "--bare-text") == 0)
            bare = argv[i];
        else if (std::strcmp(argv[i], "--idle") == 0)
            idle = true;
        else if (std::strcmp(argv[i], "--stay") == 0)
            stay = true;
        else if (std::strcmp(argv[i], "--still") == 0)
            ui::ShownMotion::setEnabled(false);
        else if (std::strcmp(argv[i], "--minimise") == 0)
            minimise = true;
        else if (std::strcmp(argv[i], "--hide") == 0)
            hideWindow = true;
    }
    if (bare) {
        int oneArg = 1;
        QApplication app(oneArg, argv);
        BareWindow window(std::strcmp(bare, "--bare-text") == 0);
        window.resize(480, 696);
        window.show();
        return app.exec();
    }
    framework::ClassRegistry& classes = framework::ClassRegistry::shared();
    classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    classes.registerClass<MainWindow>(QStringLiteral("MainWindow"));
    int oneArg = 1;
    framework::applicationMain(oneArg, argv);
    return 0;
}
