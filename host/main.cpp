#include "app_delegate.h"
#include "application_main.h"
#include "class_registry.h"
#include "main_window.h"

int main(int argc, char** argv) {
    ui::ClassRegistry& classes = ui::ClassRegistry::shared();
    classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    classes.registerClass<MainWindow>(QStringLiteral("MainWindow"));
    ui::applicationMain(argc, argv);
    return 0;
}
