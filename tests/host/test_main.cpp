#include "app_delegate.h"
#include "framework/class_registry.h"
#include "main_window.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    framework::ClassRegistry::shared().registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    framework::ClassRegistry::shared().registerClass<MainWindow>(QStringLiteral("MainWindow"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
