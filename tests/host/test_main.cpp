/*
 * Starts Qt, registers the delegate and window classes in the shared registry under their names,
 * then runs the GoogleTest suites.
 */
#include "host/app_delegate.h"
#include "host/framework/class_registry.h"
#include "host/main_window.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen, Qt's one screen is 800 x 600; these tests want a desktop's, 1920 x 1080.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FERNQUILL_OFFSCREEN_DESKTOP);
    }
    // QApplication reads QT_QPA_PLATFORM as it is constructed, so the variable must already be set
    // here.
    QApplication app(argc, argv);
    framework::ClassRegistry::shared().registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
    framework::ClassRegistry::shared().registerClass<MainWindow>(QStringLiteral("MainWindow"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
