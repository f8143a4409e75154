#include "host/app_delegate.h"
#include "host/framework/application_main.h"
#include "host/framework/class_registry.h"
#include "host/main_window.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    framework::ClassRegistry& classes = framework::ClassRegistry::shared();
    classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    classes.registerClass<MainWindow>(QStringLiteral("MainWindow"));
    // The installed desktop entry's id: the Wayland app_id, and what docks match the window to
    // its launcher and icon by. The X11 WM_CLASS stays Qt's, the executable's name ("fernquill")
    // in both its parts; the entry names it in StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fernquill.Fernquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FERNQUILL_VERSION));
    framework::applicationMain(argc, argv);
    return 0;
}
