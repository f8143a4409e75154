/*
 * Runs framework::applicationMain() to its end in child processes and checks the exit status and
 * what was written to stderr. LaunchTest registers AppDelegate and a TestWindow under the class
 * names that interface files use, so start-up builds the test's own window. Once awake, that
 * window queues afterAwake, which closes it or triggers its quit action from within the event
 * loop. The BadInterfaceTest cases hand over a faulty or absent file instead and expect the
 * process to end before a window wakes.
 */
#include "host/app_delegate.h"
#include "host/framework/application_main.h"
#include "host/framework/class_registry.h"
#include "host/main_window.h"
#include "tests/host/interface_file.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// What the test window does once awake. applicationMain() ends the process, so every test runs
// it in a child process (a death test) and reads what the child said on stderr.
std::function<void(MainWindow*)> afterAwake;

class TestWindow : public MainWindow {
public:
    void awakeFromNib() override {
        MainWindow::awakeFromNib();
        std::fprintf(stderr, "quits on last window closed: %s\n",
                     QGuiApplication::quitOnLastWindowClosed() ? "yes" : "no");
        // Deferred to the event loop, so that closing or quitting acts on a running application
        // rather than in the middle of start-up.
        QTimer::singleShot(0, this, [this] { afterAwake(this); });
    }
};

[[noreturn]] void runMainInterface() {
    char name[] = "fernquill";
    char* argv[] = {name, nullptr};
    framework::applicationMain(1, argv);
}

class LaunchTest : public testing::Test {
protected:
    void SetUp() override {
        framework::ClassRegistry& classes = framework::ClassRegistry::shared();
        classes.registerClass<AppDelegate>(QStringLiteral("AppDelegate"));
        classes.registerClass<TestWindow>(QStringLiteral("MainWindow"));
    }
};

TEST_F(LaunchTest, ClosingTheLastWindowEndsTheProcessWithStatusZero) {
    afterAwake = [](MainWindow* window) { window->close(); };
    EXPECT_EXIT(runMainInterface(), testing::ExitedWithCode(0), "quits on last window closed: yes");
}

TEST_F(LaunchTest, QuitActionEndsTheProcessWithStatusZero) {
    afterAwake = [](MainWindow* window) {
        auto* quit = window->findChild<QAction*>(QStringLiteral("actionQuit"));
        if (quit == nullptr) {
            std::fprintf(stderr, "no quit action\n");
            // Ends the child with a status the test rejects, instead of leaving it in an event
            // loop that nothing would end.
            std::_Exit(1);
        }
        quit->trigger();
    };
    EXPECT_EXIT(runMainInterface(), testing::ExitedWithCode(0), "");
}

struct BadInterface {
    const char* name;
    QByteArray contents; // empty and unreadable: no file at all
    bool unreadable;
    const char* expected; // a regular expression over stderr
};

void PrintTo(const BadInterface& c, std::ostream* os) {
    *os << c.name;
}

// The file is well formed and its frame valid, so a case built here fails only on the class or
// property it is given.
QByteArray withWindow(const char* windowClass, const char* properties = "") {
    return interface_file::document(QLatin1String(windowClass), QRect(10, 20, 300, 400),
                                    QLatin1String(properties))
        .toUtf8();
}

// A file is named after its case, which is why patterns look for names such as NotXml.ui. Literal
// dots and bars are escaped, since the patterns are regular expressions. DelegateIsNotADelegate
// names MainWindow because that class is registered: the lookup succeeds and the type check has to
// refuse it.
const BadInterface kBadInterfaces[] = {
    {"Missing", {}, true, "cannot open the interface file .*nothing\\.ui"},
    {"Empty", "", false, "the interface file .*Empty\\.ui is invalid"},
    {"NotXml", "this is not an interface file", false,
     "the interface file .*NotXml\\.ui is invalid"},
    {"TruncatedXml", "<?xml version=\"1.0\"?><ui version=\"4.0\"><widget class=\"MainWin", false,
     "the interface file .*TruncatedXml\\.ui is invalid"},
    {"UnknownWindowClass", withWindow("NoSuchWindow"), false,
     "unknown class NoSuchWindow in the interface file"},
    {"PlainWidget", withWindow("QWidget"), false, "is a QWidget, not a window class"},
    {"UnknownDelegateClass", withWindow("MainWindow", R"(<property name="delegateClass" stdset="0">
                                   <string>NoSuchDelegate</string></property>)"),
     false, "unknown delegate class \"NoSuchDelegate\""},
    {"DelegateIsNotADelegate",
     withWindow("MainWindow", R"(<property name="delegateClass" stdset="0">
                                   <string>MainWindow</string></property>)"),
     false, "\"MainWindow\" .* is not an application delegate"},
    {"FrameNotARect",
     R"(<?xml version="1.0"?><ui version="4.0"><widget class="MainWindow" name="window">
          <property name="frame" stdset="0"><string>big</string></property></widget></ui>)",
     false, "the interface file .*FrameNotARect\\.ui has a frame that is not a rect"},
    {"UnknownStyle", withWindow("MainWindow", R"(<property name="styleMask" stdset="0">
                                   <string>titled|wobbly</string></property>)"),
     false, "invalid styleMask \"titled\\|wobbly\""},
};

// Takes its parameter through WithParamInterface because LaunchTest already derives from
// testing::Test, which TestWithParam would bring in a second time.
class BadInterfaceTest : public LaunchTest, public testing::WithParamInterface<BadInterface> {};

TEST_P(BadInterfaceTest, ExitsWithStatusThreeNamingTheProblem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BadInterface& c = GetParam();
    const QString path =
        c.unreadable ? dir.filePath(QStringLiteral("nothing.ui"))
                     : interface_file::write(
                           dir.path(), QLatin1String(c.name) + QStringLiteral(".ui"), c.contents);
    char name[] = "fernquill";
    char* argv[] = {name, nullptr};
    afterAwake = [](MainWindow*) { FAIL() << "the window must not wake"; };
    // In the threadsafe style the child runs this body again from the top, so it makes its own
    // folder and file before it gets here.
    EXPECT_EXIT(framework::applicationMain(1, argv, path),
                testing::ExitedWithCode(framework::kExitBadInterface),
                std::string("fernquill: .*") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, BadInterfaceTest, testing::ValuesIn(kBadInterfaces),
                         [](const testing::TestParamInfo<BadInterface>& info) {
                             return info.param.name;
                         });

} // namespace

int main(int argc, char** argv) {
    // Set before any child starts, as children inherit it; a platform already chosen in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    // Each child starts the test program afresh rather than continuing from a fork, so it takes
    // over no Qt state or threads from this process. Set after InitGoogleTest(), it overrides a
    // style given on the command line.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
