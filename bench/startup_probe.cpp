// Starts like the real game (or like a bare Qt window with --bare, or a bare window with
// one line of text with --bare-text), reports the moment its
// first frame has been painted and exits. With --idle SECONDS the game instead logs in, sits
// idle on the pet screen and reports its CPU time and wake-ups over that span.
//
// Output, one line: "painted <monotonic ns>" or "idle <cpu ns> <wake-ups>".
#include "app_delegate.h"
#include "backdrop.h"
#include "framework/application_main.h"
#include "framework/class_registry.h"
#include "main_window.h"
#include "navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long cpuNs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000'000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1'000LL;
}

// Times the process went to sleep and was woken again. Preemptions (involuntary switches)
// are left out: they say how busy the machine is, not that the game woke up.
long wakeUps() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

void reportPaintedAndExit() {
    std::printf("painted %lld\n", monotonicNs());
    std::fflush(stdout);
    _exit(0);
}

int idleSeconds = 0;

// Watches for the first paint of the login screen's backdrop.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<ui::Backdrop*>(watched) && !seen_) {
            seen_ = true;
            if (idleSeconds == 0)
                QTimer::singleShot(0, qApp, &reportPaintedAndExit);
            else
                QTimer::singleShot(0, qApp, &startIdle);
        }
        return false;
    }

private:
    static void startIdle() {
        ui::Navigator* navigator = ui::Navigator::current();
        for (QAbstractButton* button : navigator->topPage()->findChildren<QAbstractButton*>())
            if (button->text() == "Login")
                button->click();
        // Let the pet screen settle, then measure only the idle span.
        QTimer::singleShot(1000, qApp, [] {
            const long long cpu = cpuNs();
            const long wakes = wakeUps();
            QTimer::singleShot(idleSeconds * 1000, qApp, [cpu, wakes] {
                std::printf("idle %lld %ld\n", cpuNs() - cpu, wakeUps() - wakes - 1);
                std::fflush(stdout);
                _exit(0);
            });
        });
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
        QTimer::singleShot(0, this, &reportPaintedAndExit);
    }

private:
    bool text_;
};

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)

int main(int argc, char** argv) {
    if (argc > 1 &&
        (std::strcmp(argv[1], "--bare") == 0 || std::strcmp(argv[1], "--bare-text") == 0)) {
        QApplication app(argc, argv);
        BareWindow window(std::strcmp(argv[1], "--bare-text") == 0);
        window.resize(480, 696);
        window.show();
        return app.exec();
    }
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0)
        idleSeconds = std::atoi(argv[2]);
    framework::ClassRegistry& classes = framework::ClassRegistry::shared();
    classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    classes.registerClass<MainWindow>(QStringLiteral("MainWindow"));
    int oneArg = 1;
    framework::applicationMain(oneArg, argv);
    return 0;
}
