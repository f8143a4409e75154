#include "host/framework/application_main.h"

#include "host/framework/application_delegate.h"
#include "host/framework/class_registry.h"
#include "host/framework/interface_loader.h"
#include "host/framework/native_window.h"
#include "host/framework/termination_signals.h"
#include "host/framework/view_controller.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace framework {

namespace {

struct LaunchFailure {
    int status;
    QString message;
};

// Ends the process once the loop is over and every window is gone: see applicationMain().
[[noreturn]] void endProcess(int status) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The application object is still alive and reachable, so only real leaks are reported;
    // a report ends the process with LeakSanitizer's own status.
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

// Ends the process, with status 0, when the last window is asked to close and the delegate
// wants the application to end then, before Qt tears the window down.
class EndOnClose : public QObject {
public:
    explicit EndOnClose(QApplication& app) : app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && app_.quitOnLastWindowClosed() && lastWindow(watched))
            endProcess(0);
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether closing watched leaves no other visible window open.
    static bool lastWindow(QObject* watched) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != watched && widget->isVisible() && widget->isWindow() &&
                !widget->testAttribute(Qt::WA_DontShowOnScreen) &&
                widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::Popup)
                return false;
        return true;
    }

    QApplication& app_;
};

[[noreturn]] void exitWith(const QByteArray& program, const LaunchFailure& failure) {
    std::fprintf(stderr, "%s: %s\n", program.constData(),
                 failure.message.toLocal8Bit().constData());
    endProcess(failure.status);
}

// Whether Qt has a display to open windows on: a windowing system in the environment, or a
// platform chosen explicitly (e.g. offscreen, as the tests run).
bool displayConfigured(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

// The platform plug-ins the player named: -platform's argument, else QT_QPA_PLATFORM, each name
// of its ';'-separated list without its ':'-options; and where they were named. Read before Qt
// starts, which takes -platform out of argv.
struct NamedPlatforms {
    QStringList names;
    QByteArray where;
};

NamedPlatforms namedPlatforms(int argc, char** argv) {
    NamedPlatforms named;
    QString value = qEnvironmentVariable("QT_QPA_PLATFORM");
    named.where = "QT_QPA_PLATFORM";
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
            value = QString::fromLocal8Bit(argv[i + 1]);
            named.where = "the -platform argument";
        }
    }
    for (const QString& entry : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        named.names << entry.section(QLatin1Char(':'), 0, 0);
    }
    return named;
}

// The platform plug-ins Qt says it has when it could start none ("Available platform plugins
// are: a, b."), sorted; empty when it lists none, having none.
QStringList availablePlatforms(const QString& fatalMessage) {
    static const QRegularExpression list(
        QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    QStringList names =
        list.match(fatalMessage).captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// The program's name for our own lines while Qt runs: set once the application object exists.
QByteArray programName;
// Set while the application object is being created: the one moment Qt opens the display.
// Atomic: Qt's Wayland event thread, started as the application object is made, may log too.
std::atomic<bool> openingDisplay = false;
// What the player named, read before the application object is made.
NamedPlatforms named;
QtMessageHandler qtHandler = nullptr;

// Says reason and ends the process; the first thread to call it does, and any other that calls
// it too (Qt's Wayland event thread and the main thread both see a broken connection) waits in
// call_once for the end, saying nothing.
[[noreturn]] void exitAtOnce(const char* reason, int status) {
    static std::once_flag exiting;
    std::call_once(exiting, [&] {
        std::fprintf(stderr, "%s: %s\n", programName.constData(), reason);
        std::fflush(stderr);
        // Qt is half made or half broken: nothing may run on the way out.
        std::_Exit(status);
    });
    std::abort(); // never reached: the call above never returns
}

// Qt ends the process with an abort when the display it was given cannot be opened (DISPLAY
// names a server that does not answer, say), and with exit(1) when the display's connection
// breaks later, running every atexit handler while its objects are still in use. Both become
// our own line and exit status instead; everything else goes to Qt's handler.
void displayFailureHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg && openingDisplay) {
        const QStringList available = availablePlatforms(message);
        // The platforms the player named, or else what the session offers.
        const bool waylandWanted = named.names.isEmpty()
                                       ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                       : named.names.contains(QLatin1String("wayland"));
        if (waylandWanted && available.filter(QStringLiteral("wayland")).isEmpty()) {
            exitAtOnce("cannot use the Wayland display: Qt's Wayland platform plug-in is not "
                       "installed; install the qt6-wayland package",
                       kExitNoWaylandPlugin);
        }
        if (!named.names.isEmpty() &&
            std::none_of(named.names.begin(), named.names.end(),
                         [&](const QString& name) { return available.contains(name); })) {
            const QString has = available.isEmpty()
                                    ? QStringLiteral("Qt has no platform plug-ins installed")
                                    : QStringLiteral("the available ones are ") +
                                          available.join(QStringLiteral(", "));
            exitAtOnce(
                QStringLiteral("unknown platform plug-in \"%1\" in %2; %3")
                    .arg(named.names.join(QLatin1Char(';')), QString::fromLatin1(named.where), has)
                    .toLocal8Bit()
                    .constData(),
                kExitUnknownPlatform);
        }
        exitAtOnce("no display: cannot open the display that DISPLAY or WAYLAND_DISPLAY names; "
                   "run from a desktop session",
                   kExitNoDisplay);
    }
    // Qt 6.4's words just before it exits because the connection broke.
    if (type == QtWarningMsg && !openingDisplay &&
        (message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error")))) {
        exitAtOnce("lost the display: the connection to the X server or the Wayland compositor "
                   "broke",
                   kExitDisplayLost);
    }
    qtHandler(type, context, message);
}

std::unique_ptr<ApplicationDelegate> createDelegate(const NativeWindow& window,
                                                    const QString& interfaceFile, QString* error) {
    const QVariant name = window.property("delegateClass");
    if (!name.isValid()) {
        return std::make_unique<ApplicationDelegate>();
    }
    std::unique_ptr<QObject> object = ClassRegistry::shared().create(name.toString());
    if (object == nullptr) {
        *error = QStringLiteral("unknown delegate class \"%1\" in the interface file %2")
                     .arg(name.toString(), interfaceFile);
        return nullptr;
    }
    if (qobject_cast<ApplicationDelegate*>(object.get()) == nullptr) {
        *error = QStringLiteral("the class \"%1\" in the interface file %2 is not an "
                                "application delegate")
                     .arg(name.toString(), interfaceFile);
        return nullptr;
    }
    return std::unique_ptr<ApplicationDelegate>(
        static_cast<ApplicationDelegate*>(object.release()));
}

// The about panel: the window's icon, the text (rich text; the window's title when empty) and
// the application's version. Screen readers read the text once, as the panel's label: the panel
// carries no description, which they would read again after it.
void showAbout(NativeWindow* window, const QString& title, const QString& text) {
    QMessageBox box(window);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::RichText);
    QString body = text.isEmpty() ? window->windowTitle().toHtmlEscaped() : text;
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        body += QStringLiteral("<p>Version %1</p>").arg(version.toHtmlEscaped());
    box.setText(body);
    const QIcon icon = window->windowIcon();
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(QSize(64, 64), window->devicePixelRatioF()));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void connectApplicationActions(NativeWindow* window) {
    for (QAction* action : window->findChildren<QAction*>()) {
        const QString role = action->property("applicationAction").toString();
        if (role == QLatin1String("terminate")) {
            QObject::connect(action, &QAction::triggered, window, [] { QCoreApplication::quit(); });
        } else if (role == QLatin1String("about")) {
            QObject::connect(action, &QAction::triggered, window, [window, action] {
                showAbout(window, action->text().remove(QLatin1Char('&')),
                          action->property("aboutText").toString());
            });
        }
    }
}

// Everything between creating the application and the process's end. Returns only a launch
// failure: once the event loop has run, it ends the process itself, with the window still up.
LaunchFailure launchAndRun(QApplication& app, const QString& interfaceFile) {
    InterfaceLoader loader(ClassRegistry::shared());
    std::unique_ptr<NativeWindow> window = loader.loadMainWindow(interfaceFile);
    if (window == nullptr) {
        return LaunchFailure{kExitBadInterface, loader.errorMessage()};
    }
    QString error;
    std::unique_ptr<ApplicationDelegate> delegate = createDelegate(*window, interfaceFile, &error);
    if (delegate == nullptr) {
        return LaunchFailure{kExitBadInterface, error};
    }
    app.setQuitOnLastWindowClosed(delegate->applicationShouldTerminateAfterLastWindowClosed(&app));

    window->awakeFromNib();
    if (const ViewController* controller = window->contentViewController();
        controller != nullptr && !controller->loadError().isEmpty()) {
        return LaunchFailure{kExitContentFailed, controller->loadError()};
    }
    connectApplicationActions(window.get());

    // The game ends with its window still up: once it has been asked to close, nothing is left
    // to do, and Qt 6.4's Wayland client can race its own event thread while a window is torn
    // down (a surface destroyed twice aborts the process) or wait for it for good.
    EndOnClose endOnClose(app);
    window->installEventFilter(&endOnClose);
    window->show();
    endProcess(QApplication::exec());
}

} // namespace

void applicationMain(int argc, char** argv) {
    applicationMain(argc, argv, QString::fromLatin1(kMainInterfaceFile));
}

void applicationMain(int argc, char** argv, const QString& interfaceFile) {
    const QByteArray program = argc > 0 && argv[0] != nullptr
                                   ? QFileInfo(QFile::decodeName(argv[0])).fileName().toLocal8Bit()
                                   : QByteArrayLiteral("fernquill");
    if (!displayConfigured(argc, argv)) {
        exitWith(program, {kExitNoDisplay, QStringLiteral("no display: set DISPLAY or "
                                                          "WAYLAND_DISPLAY, or run from a desktop "
                                                          "session")});
    }
    programName = program;
    named = namedPlatforms(argc, argv);
    openingDisplay = true;
    qtHandler = qInstallMessageHandler(displayFailureHandler);
    // Left to the process's end; see endProcess().
    auto* app = new QApplication(argc, argv);
    openingDisplay = false;
    // From here to the process's end a termination signal ends the game as closing its window
    // does; one that arrives during start-up does so as soon as the loop runs.
    TerminationSignals terminationSignals;
    // Ends at once, its windows still up, as a close does (see launchAndRun).
    QObject::connect(&terminationSignals, &TerminationSignals::received, app,
                     [] { endProcess(0); });

    exitWith(program, launchAndRun(*app, interfaceFile));
}

} // namespace framework
