#include "app_delegate.h"
#include "class_registry.h"
#include "engine_view_controller.h"
#include "interface_file.h"
#include "interface_loader.h"
#include "main_window.h"
#include "plugins/fern_auth_plugin.h"
#include "plugins/fern_core_plugin.h"

#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kMainInterface = QStringLiteral(":/host/main_menu.ui");

// Logs what MainWindow::awakeFromNib() does, in order.
class RecordingWindow : public MainWindow {
public:
    RecordingWindow() {
        connect(this, &NativeWindow::awoke, this, [this] { log << QStringLiteral("awoke"); });
    }

    void setContentViewController(ui::EngineViewController* controller) override {
        MainWindow::setContentViewController(controller);
        frameAfterInstall = frame();
        log << QStringLiteral("install");
        connect(controller, &ui::EngineViewController::registrarRequested, this,
                [this](const QString& key) { log << QStringLiteral("registrar ") + key; });
    }

    void setFrame(const QRect& frame, bool display) override {
        MainWindow::setFrame(frame, display);
        log << QStringLiteral("setFrame %1 %2 %3 %4 %5")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(display);
    }

    QStringList log;
    QRect frameAfterInstall;
};

std::unique_ptr<RecordingWindow> loadRecordingWindow(const QString& path) {
    ui::ClassRegistry registry;
    registry.registerClass<RecordingWindow>(QStringLiteral("MainWindow"));
    ui::InterfaceLoader loader(registry);
    std::unique_ptr<ui::NativeWindow> window = loader.loadMainWindow(path);
    EXPECT_NE(window, nullptr) << loader.errorMessage().toStdString();
    return std::unique_ptr<RecordingWindow>(static_cast<RecordingWindow*>(window.release()));
}

TEST(MainWindowTest, KeepsTheInterfaceFileFrameThoughTheEngineViewResizedIt) {
    const QRect fileFrame = interface_file::frameIn(kMainInterface);
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frame(), fileFrame);

    window->awakeFromNib();
    EXPECT_NE(window->frameAfterInstall, fileFrame);
    EXPECT_EQ(window->frame(), fileFrame);

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->frame(), fileFrame);
}

TEST(MainWindowTest, KeepsAnOddFrameToo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QRect odd(37, 41, 517, 731);
    const QString path =
        interface_file::write(dir.path(), QStringLiteral("odd.ui"),
                              interface_file::document(QStringLiteral("MainWindow"), odd).toUtf8());
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(path);
    ASSERT_NE(window, nullptr);
    window->awakeFromNib();
    EXPECT_NE(window->frameAfterInstall, odd);
    EXPECT_EQ(window->frame(), odd);
}

TEST(MainWindowTest, AwakeInstallsControllerRestoresFrameRegistersPluginsThenWakesBase) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    const QRect f = window->frame();
    window->log.clear();

    window->awakeFromNib();
    EXPECT_EQ(window->log,
              (QStringList{QStringLiteral("install"),
                           QStringLiteral("setFrame %1 %2 %3 %4 1")
                               .arg(f.x())
                               .arg(f.y())
                               .arg(f.width())
                               .arg(f.height()),
                           QStringLiteral("registrar FernAuthPlugin"),
                           QStringLiteral("registrar FernCorePlugin"), QStringLiteral("awoke")}));
    EXPECT_TRUE(window->isAwake());
}

TEST(MainWindowTest, EngineAnswersOnBothPluginChannelsAfterWaking) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    window->awakeFromNib();
    ui::EngineViewController* controller = window->contentViewController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(window->centralWidget(), controller->view());

    QByteArray auth;
    controller->messenger().send(QLatin1String(FernAuthPlugin::kChannel),
                                 R"({"method":"currentUser"})",
                                 [&auth](const QByteArray& reply) { auth = reply; });
    EXPECT_EQ(auth, R"({"ok":null})");
    QByteArray core;
    controller->messenger().send(QLatin1String(FernCorePlugin::kChannel),
                                 R"({"method":"initializeApp"})",
                                 [&core](const QByteArray& reply) { core = reply; });
    EXPECT_EQ(core, R"({"ok":{"name":"[DEFAULT]"}})");
}

TEST(MainWindowTest, InterfaceValuesReachTheBaseWindowUnchanged) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    using Style = ui::NativeWindow::Style;
    EXPECT_EQ(window->styleMask(),
              Style::Titled | Style::Closable | Style::Miniaturizable | Style::Resizable);
    EXPECT_EQ(window->backing(), ui::NativeWindow::Backing::Buffered);
    EXPECT_TRUE(window->isDeferred());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fernquill"));
    EXPECT_EQ(window->property("delegateClass").toString(), QStringLiteral("AppDelegate"));
}

TEST(MainWindowTest, MenuHasQuitOnControlQ) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->menuBar(), nullptr);
    const auto* quit = window->findChild<QAction*>(QStringLiteral("actionQuit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(quit->property("applicationAction").toString(), QStringLiteral("terminate"));
}

TEST(AppDelegateTest, TerminatesAfterLastWindowClosed) {
    AppDelegate delegate;
    EXPECT_TRUE(delegate.applicationShouldTerminateAfterLastWindowClosed(
        static_cast<QApplication*>(QCoreApplication::instance())));
    EXPECT_TRUE(delegate.applicationShouldTerminateAfterLastWindowClosed(nullptr));
}

} // namespace
