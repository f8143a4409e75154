#include "application_main.h"

#include "application_delegate.h"
#include "class_registry.h"
#include "interface_loader.h"
#include "native_window.h"
#include "view_controller.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace framework {

namespace {

struct LaunchFailure {
    int status;
    QString message;
};

[[noreturn]] void exitWith(const QByteArray& program, const LaunchFailure& failure) {
    std::fprintf(stderr, "%s: %s\n", program.constData(),
                 failure.message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::exit(failure.status);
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

// Set while the application object is being created: the one moment Qt opens the display.
QByteArray programOpeningDisplay;
QtMessageHandler qtHandler = nullptr;

// Qt ends the process with an abort when the display it was given cannot be opened (DISPLAY
// names a server that does not answer, say). While the display is being opened that fatal
// message becomes our own line and exit status instead; everything else goes to Qt's handler.
void displayFailureHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg && !programOpeningDisplay.isEmpty()) {
        std::fprintf(stderr,
                     "%s: no display: cannot open the display that DISPLAY or WAYLAND_DISPLAY "
                     "names; run from a desktop session\n",
                     programOpeningDisplay.constData());
        std::fflush(stderr);
        // The application object is half made: nothing may run on the way out.
        std::_Exit(kExitNoDisplay);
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

void connectApplicationActions(NativeWindow* window) {
    for (QAction* action : window->findChildren<QAction*>()) {
        const QString role = action->property("applicationAction").toString();
        if (role == QLatin1String("terminate")) {
            QObject::connect(action, &QAction::triggered, window, [] { QCoreApplication::quit(); });
        } else if (role == QLatin1String("about")) {
            QObject::connect(action, &QAction::triggered, window, [window, action] {
                const QString text = action->property("aboutText").toString();
                QMessageBox::about(window, action->text().remove(QLatin1Char('&')),
                                   text.isEmpty() ? window->windowTitle() : text);
            });
        }
    }
}

// Everything between creating the application and ending its event loop. Windows and the
// delegate are gone by the time it returns, so the application can be destroyed after it.
std::optional<LaunchFailure> launchAndRun(QApplication& app, const QString& interfaceFile,
                                          int* status) {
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

    window->show();
    *status = QApplication::exec();
    return std::nullopt;
}

} // namespace

int applicationMain(int argc, char** argv) {
    return applicationMain(argc, argv, QString::fromLatin1(kMainInterfaceFile));
}

int applicationMain(int argc, char** argv, const QString& interfaceFile) {
    const QByteArray program = argc > 0 && argv[0] != nullptr
                                   ? QFileInfo(QFile::decodeName(argv[0])).fileName().toLocal8Bit()
                                   : QByteArrayLiteral("fernquill");
    if (!displayConfigured(argc, argv)) {
        exitWith(program, {kExitNoDisplay, QStringLiteral("no display: set DISPLAY or "
                                                          "WAYLAND_DISPLAY, or run from a desktop "
                                                          "session")});
    }
    int status = 0;
    std::optional<LaunchFailure> failure;
    {
        programOpeningDisplay = program;
        qtHandler = qInstallMessageHandler(displayFailureHandler);
        QApplication app(argc, argv);
        qInstallMessageHandler(qtHandler);
        programOpeningDisplay.clear();
        failure = launchAndRun(app, interfaceFile, &status);
    }
    if (failure) {
        exitWith(program, *failure);
    }
    return status;
}

} // namespace framework
