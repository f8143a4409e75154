#include "app_delegate.h"
#include "framework/application_main.h"
#include "framework/class_registry.h"
#include "main_window.h"

int main(int argc, char** argv) {
    framework::ClassRegistry& classes = framework::ClassRegistry::shared();
    classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    classes.registerClass<MainWindow>(QStringLiteral("MainWindow"));
    framework::applicationMain(argc, argv);
    return 0;
}
