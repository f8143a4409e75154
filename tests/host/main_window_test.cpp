/*
 * Loads the main window from an interface file, wakes it and checks the result: its frame, the
 * order of waking, the plugin channels, icon, menu and accessible names. loadRecordingWindow() has
 * the loader build a RecordingWindow where the file says MainWindow, and that subclass logs the
 * calls and signals that awakeFromNib() causes. Loading and waking are separate steps, so a test
 * can look at the window between them. A QApplication must exist before the tests run; the last
 * test borrows its settings and event loop.
 */
#include "host/app_delegate.h"
#include "host/embedding/engine_view_controller.h"
#include "host/framework/class_registry.h"
#include "host/framework/interface_loader.h"
#include "host/main_window.h"
#include "host/plugins/fern_auth_plugin.h"
#include "host/plugins/fern_core_plugin.h"
#include "tests/host/interface_file.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kMainInterface = QStringLiteral(":/host/main_menu.ui");
// The main window's frame as the main interface file gives it.
const QRect kMainFrame(100, 10, 480, 696);

// Logs what MainWindow::awakeFromNib() does, in order.
class RecordingWindow : public MainWindow {
public:
    RecordingWindow() {
        connect(this, &NativeWindow::awoke, this, [this] { log << QStringLiteral("awoke"); });
    }

    void setContentViewController(framework::ViewController* controller) override {
        MainWindow::setContentViewController(controller);
        // Taken before awakeFromNib() puts the frame back, so it shows what installing the view
        // alone did to the window.
        frameAfterInstall = frame();
        log << QStringLiteral("install");
        // The controller is first known here, and this is early enough: the plugins ask for their
        // registrars after the install.
        connect(qobject_cast<embedding::EngineViewController*>(controller),
                &embedding::EngineViewController::registrarRequested, this,
                [this](const QString& key) { log << QStringLiteral("registrar ") + key; });
    }

    void setFrame(const QRect& frame, bool display) override {
        MainWindow::setFrame(frame, display);
        log << QStringLiteral("setFrame %1 %2 %3 %4 %5")
                   .arg(QString::number(frame.x()), QString::number(frame.y()),
                        QString::number(frame.width()), QString::number(frame.height()),
                        QString::number(display));
    }

    QStringList log;
    QRect frameAfterInstall;
};

std::unique_ptr<RecordingWindow> loadRecordingWindow(const QString& path) {
    // A registry of its own keeps the recording class out of the shared one. The window outlives
    // both registry and loader, which go when this function returns.
    framework::ClassRegistry registry;
    registry.registerClass<RecordingWindow>(QStringLiteral("MainWindow"));
    framework::InterfaceLoader loader(registry);
    std::unique_ptr<framework::NativeWindow> window = loader.loadMainWindow(path);
    EXPECT_NE(window, nullptr) << loader.errorMessage().toStdString();
    // The static_cast holds only because the file names MainWindow, registered above as
    // RecordingWindow. release() hands over ownership, and a failed load passes through as null,
    // so callers check before use.
    return std::unique_ptr<RecordingWindow>(static_cast<RecordingWindow*>(window.release()));
}

TEST(MainWindowTest, KeepsTheInterfaceFileFrameThoughTheEngineViewResizedIt) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frame(), kMainFrame);

    window->awakeFromNib();
    // Shows that installing the view did change the frame; without this the next check would pass
    // even if nothing had to be restored.
    EXPECT_NE(window->frameAfterInstall, kMainFrame);
    EXPECT_EQ(window->frame(), kMainFrame);

    window->show();
    // The frame is compared once more after the event loop has handled showing the window, when a
    // late layout could still change it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->frame(), kMainFrame);
}

TEST(MainWindowTest, KeepsAnOddFrameToo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Unlike the main file's numbers, so a window that restored a fixed frame would fail here.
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

// The test screen is 1920 x 1080 (offscreen_desktop.json), all of it available.
TEST(MainWindowTest, AFrameOffTheScreenIsMovedOntoItWholeAndKeepsItsSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QRect offScreen(1700, -20, 480, 696);
    const QString path = interface_file::write(
        dir.path(), QStringLiteral("off.ui"),
        interface_file::document(QStringLiteral("MainWindow"), offScreen).toUtf8());
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(path);
    ASSERT_NE(window, nullptr);
    window->awakeFromNib();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // 1700 + 480 = 2180 lies past the right edge at 1920, so x becomes 1920 - 480 = 1440; y goes
    // from -20 to 0.
    EXPECT_EQ(window->frame(), QRect(1440, 0, 480, 696));
}

TEST(MainWindowTest, AwakeInstallsControllerRestoresFrameRegistersPluginsThenWakesBase) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    // Drops whatever loading logged, leaving only what waking causes.
    window->log.clear();

    window->awakeFromNib();
    // The frame has to come after the install, which changes it, and awoke last, when the
    // controller and both plugins are in place. The closing 1 of the setFrame entry is display,
    // passed as true.
    EXPECT_EQ(window->log,
              (QStringList{QStringLiteral("install"), QStringLiteral("setFrame 100 10 480 696 1"),
                           QStringLiteral("registrar FernAuthPlugin"),
                           QStringLiteral("registrar FernCorePlugin"), QStringLiteral("awoke")}));
    EXPECT_TRUE(window->isAwake());
}

TEST(MainWindowTest, EngineAnswersOnBothPluginChannelsAfterWaking) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    window->awakeFromNib();
    auto* controller =
        qobject_cast<embedding::EngineViewController*>(window->contentViewController());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(window->centralWidget(), controller->view());
    EXPECT_TRUE(controller->isRunning()) << controller->loadError().toStdString();

    const QJsonObject unavailable{
        {"error", QJsonObject{{"code", "unavailable"},
                              {"message", "no authentication service is configured"}}}};
    const std::pair<const char*, QByteArray> calls[] = {
        {FernAuthPlugin::kChannel, R"({"method":"currentUser"})"},
        {FernCorePlugin::kChannel, R"({"method":"initializeApp"})"},
    };
    // The replies are compared straight after send(), with no turn of the event loop, so each
    // channel must answer exactly once before send() returns.
    for (const auto& [channel, message] : calls) {
        QList<QJsonObject> replies;
        controller->messenger().send(QLatin1String(channel), message,
                                     [&replies](const QJsonObject& reply) { replies << reply; });
        EXPECT_EQ(replies, QList<QJsonObject>{unavailable}) << channel;
    }
}

TEST(MainWindowTest, InterfaceValuesReachTheBaseWindowUnchanged) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    using Style = framework::NativeWindow::Style;
    // Read without waking the window, so these values come from loading alone.
    EXPECT_EQ(window->styleMask(),
              Style::Titled | Style::Closable | Style::Miniaturizable | Style::Resizable);
    EXPECT_EQ(window->backing(), framework::NativeWindow::Backing::Buffered);
    EXPECT_TRUE(window->isDeferred());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fernquill"));
    EXPECT_EQ(window->property("delegateClass").toString(), QStringLiteral("AppDelegate"));
}

// At the sizes title bars, task bars and the About panel show it, at 1x and at 2x, never
// scaled up.
TEST(MainWindowTest, TheWindowShowsTheFoxIcon) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    // At 2x a side of 64 needs 128 pixels, just the one size the icon offers, so even the largest
    // request is not scaled up. A side of 16 gives pixmaps 16 and 32 pixels wide.
    for (int side : {16, 24, 32, 48, 64}) {
        const QPixmap pixmap = window->windowIcon().pixmap(QSize(side, side));
        EXPECT_EQ(pixmap.size(), QSize(side, side)) << side;
        const QPixmap sharp = window->windowIcon().pixmap(QSize(side, side), 2.0);
        EXPECT_EQ(sharp.size(), QSize(2 * side, 2 * side)) << side << " at 2x";
    }
    EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(128, 128)});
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

// Every accessible name under object, object's own included.
QStringList accessibleNames(QAccessibleInterface* object) {
    QStringList names;
    // Qt may give null for an object without an accessible interface, at the top or for a child;
    // it adds no names.
    if (object == nullptr) {
        return names;
    }
    names << object->text(QAccessible::Name);
    for (int i = 0; i < object->childCount(); ++i) {
        names << accessibleNames(object->child(i));
    }
    return names;
}

// The window says which screen shows; nothing under it keeps the name of a screen gone.
TEST(MainWindowTest, OnlyTheWindowIsNamedAfterTheScreenShown) {
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    window->awakeFromNib();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QString login = QStringLiteral("Login - ") + window->windowTitle();
    EXPECT_EQ(window->accessibleName(), login);
    EXPECT_EQ(accessibleNames(QAccessible::queryAccessibleInterface(window.get())).count(login), 1);

    QAbstractButton* enter = nullptr;
    // The whole name is compared, so "Login" finds the button and not a longer name that starts
    // the same way. If several matched, the last would be clicked.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == QLatin1String("Login")) {
            enter = button;
        }
    }
    ASSERT_NE(enter, nullptr);
    enter->click();
    // Checked right after the click, so the new screen's name must be in place before click()
    // returns.
    EXPECT_NE(window->accessibleName(), login);
    EXPECT_TRUE(window->accessibleName().endsWith(QStringLiteral(" - ") + window->windowTitle()));
    const QStringList names = accessibleNames(QAccessible::queryAccessibleInterface(window.get()));
    EXPECT_FALSE(names.contains(login)) << names.join(QStringLiteral(" | ")).toStdString();
}

// The application's event loop ends when its one window closes, as the framework sets it up
// from the delegate's answer, whatever the application's state.
TEST(AppDelegateTest, ClosingTheLastWindowEndsTheEventLoop) {
    auto* app = static_cast<QApplication*>(QCoreApplication::instance());
    // The setting belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const bool before = app->quitOnLastWindowClosed();
    AppDelegate delegate;
    app->setQuitOnLastWindowClosed(delegate.applicationShouldTerminateAfterLastWindowClosed(app));
    std::unique_ptr<RecordingWindow> window = loadRecordingWindow(kMainInterface);
    ASSERT_NE(window, nullptr);
    window->show();
    // Fires once exec() runs; closing earlier would ask an event loop to end that had not begun.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    // If this fires first, exec() returns 1 and the check below fails.
    QTimer::singleShot(10'000, app, [] { QCoreApplication::exit(1); }); // never hang the suite
    EXPECT_EQ(app->exec(), 0);
    // The answer must not depend on the application passed in, so null is tried too.
    EXPECT_TRUE(delegate.applicationShouldTerminateAfterLastWindowClosed(nullptr));
    app->setQuitOnLastWindowClosed(before);
}

} // namespace
