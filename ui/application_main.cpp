/*
 * Carries a launch from the interface file to the end of the event loop. applicationMain() creates
 * the application and leaves the rest to launchAndRun(), which loads the window, creates its
 * delegate, wakes the window, checks its engine, shows it and runs the loop. A step that fails
 * returns a LaunchFailure up the stack instead of exiting on the spot, so the reason is printed
 * and the process ended in one place.
 */
#include "application_main.h"

#include "application_delegate.h"
#include "class_registry.h"
#include "engine_view_controller.h"
#include "interface_loader.h"
#include "native_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace ui {

namespace {

struct LaunchFailure {
    int status;
    QString message;
};

std::unique_ptr<ApplicationDelegate> createDelegate(const NativeWindow& window,
                                                    const QString& interfaceFile, QString* error) {
    const QVariant name = window.property("delegateClass");
    // A window that names no class gets the base delegate; only a name that cannot be used is an
    // error.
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
    // The qobject_cast above has proved the type. Until release(), object owns the instance, so
    // the error return before this destroys it.
    return std::unique_ptr<ApplicationDelegate>(
        static_cast<ApplicationDelegate*>(object.release()));
}

// Roles must match exactly; an action with another role or none stays unconnected. The window is
// the context of each connection, so none fires after it is gone.
void connectApplicationActions(NativeWindow* window) {
    for (QAction* action : window->findChildren<QAction*>()) {
        const QString role = action->property("applicationAction").toString();
        if (role == QLatin1String("terminate")) {
            QObject::connect(action, &QAction::triggered, window, [] { QCoreApplication::quit(); });
        } else if (role == QLatin1String("about")) {
            // remove() edits a copy of the text, so the action keeps its mnemonic: "&About" titles
            // the box "About".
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
    // Declared before the delegate and so destroyed after it.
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
    // With the delegate as context, the connection ends when the delegate is destroyed, before
    // app.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, delegate.get(),
                     [&app, d = delegate.get()] { d->applicationWillTerminate(&app); });

    window->awakeFromNib();
    // Checked after waking the window but before show() and the loop. A window without an engine
    // controller passes.
    if (const EngineViewController* controller = window->contentViewController();
        controller != nullptr && !controller->isRunning()) {
        return LaunchFailure{kExitGameFailed, controller->errorString()};
    }
    connectApplicationActions(window.get());

    window->show();
    delegate->applicationDidFinishLaunching(&app);
    *status = QApplication::exec();
    return std::nullopt;
}

} // namespace

int applicationMain(int argc, char** argv) {
    return applicationMain(argc, argv, QString::fromLatin1(kMainInterfaceFile));
}

int applicationMain(int argc, char** argv, const QString& interfaceFile) {
    // Read before QApplication, which may remove arguments it handles from argv. "/opt/games/demo"
    // gives "demo".
    const QByteArray program =
        argc > 0 && argv[0] != nullptr
            ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit()
            : QByteArrayLiteral("fernquill");
    int status = 0;
    std::optional<LaunchFailure> failure;
    {
        // std::exit() below does not destroy locals, so this scope ends the application first.
        QApplication app(argc, argv);
        failure = launchAndRun(app, interfaceFile, &status);
    }
    if (failure) {
        std::fprintf(stderr, "%s: %s\n", program.constData(),
                     failure->message.toLocal8Bit().constData());
        std::fflush(stderr);
        std::exit(failure->status);
    }
    return status;
}

} // namespace ui
