// The game's window moving between the two screens of two_scales_desktop.json: "plain" at 1x and
// "double", whose logical DPI makes it 2x, as an X server's settings do.
#include "host/framework/class_registry.h"
#include "host/framework/interface_loader.h"
#include "host/main_window.h"
#include "ui/core/navigator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// The window system keeps the window's size in device pixels: half as many device-independent
// ones at 2x, fewer than the game's minimum across.
TEST(ScreenScaleTest, MovedToAHigherScaleTheWindowKeepsItsMinimumSize) {
    QScreen* plain = screenNamed(QStringLiteral("plain"));
    QScreen* twice = screenNamed(QStringLiteral("double"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(twice, nullptr);
    ASSERT_EQ(twice->devicePixelRatio(), 2.0);

    framework::InterfaceLoader loader(framework::ClassRegistry::shared());
    std::unique_ptr<framework::NativeWindow> window =
        loader.loadMainWindow(QStringLiteral(":/host/main_menu.ui"));
    ASSERT_NE(window, nullptr) << loader.errorMessage().toStdString();
    window->awakeFromNib();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_EQ(window->screen(), plain);
    const QSize before = window->size();
    ASSERT_LT(before.width() / 2, window->minimumWidth());
    ASSERT_GE(window->minimumSize().width(), ui::Navigator::minimumPageSize.width());

    window->setScreen(twice);
    window->move(twice->geometry().topLeft() + QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() != before; }));
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_GE(window->width(), window->minimumWidth());
    EXPECT_GE(window->height(), window->minimumHeight());
}

} // namespace
