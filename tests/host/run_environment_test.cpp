// The real game started as a player might: from a folder of their own, without a display, and
// ended by the signals a desktop session or a terminal sends.
#include "host/framework/application_main.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <signal.h>

namespace {

QString builtFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Only what the sanitizers of a sanitized build need from this process's environment.
QProcessEnvironment cleanEnvironment() {
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment clean;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (system.contains(QLatin1String(name))) {
            clean.insert(QLatin1String(name), system.value(QLatin1String(name)));
        }
    }
    return clean;
}

// A folder holding a library with the name of each library the game links, of its own and of
// Qt's. A planted library that gets loaded either runs its constructor, which leaves the file
// planted-library-loaded in the folder, or, lacking the real library's symbols, stops the game
// at once with a symbol lookup error; the tests below catch both.
class PlantedLibraries {
public:
    PlantedLibraries() {
        for (const char* name : {"libfernquill-ui.so", "libQt6UiTools.so.6", "libQt6Widgets.so.6",
                                 "libQt6Gui.so.6", "libQt6Core.so.6"}) {
            const QString target = dir_.filePath(QLatin1String(name));
            if (!QFile::copy(builtFile(QStringLiteral("libplanted_library.so")), target)) {
                ADD_FAILURE() << "cannot plant " << target.toStdString();
            }
        }
    }

    QString path() const { return dir_.path(); }
    bool anyLoaded() const { return QFile::exists(dir_.filePath("planted-library-loaded")); }

private:
    QTemporaryDir dir_;
};

TEST(RunEnvironmentTest, WithoutADisplayTheGameSaysSoAndExits) {
    PlantedLibraries folder;
    QProcess game;
    game.setProcessEnvironment(cleanEnvironment());
    game.setWorkingDirectory(folder.path());
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForFinished(60000)) << game.errorString().toStdString();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), framework::kExitNoDisplay);
    EXPECT_EQ(game.readAllStandardError(), "fernquill: no display: set DISPLAY or "
                                           "WAYLAND_DISPLAY, or run from a desktop session\n");
    EXPECT_EQ(game.readAllStandardOutput(), "");
    EXPECT_FALSE(folder.anyLoaded());
}

TEST(RunEnvironmentTest, WithADisplayThatDoesNotAnswerTheGameSaysSoAndExits) {
    QProcess game;
    QProcessEnvironment environment = cleanEnvironment();
    // A display number no server listens on.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":249"));
    game.setProcessEnvironment(environment);
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForFinished(60000)) << game.errorString().toStdString();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), framework::kExitNoDisplay);
    const QByteArray said = game.readAllStandardError();
    EXPECT_TRUE(said.endsWith("fernquill: no display: cannot open the display that DISPLAY or "
                              "WAYLAND_DISPLAY names; run from a desktop session\n"))
        << said.toStdString();
    EXPECT_EQ(game.readAllStandardOutput(), "");
}

TEST(RunEnvironmentTest, WithAnUnknownPlatformTheGameNamesItAndTheAvailableOnes) {
    QProcess game;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus"));
    game.setProcessEnvironment(environment);
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForFinished(60000)) << game.errorString().toStdString();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), framework::kExitUnknownPlatform);
    const QString said = QString::fromLocal8Bit(game.readAllStandardError());
    // These tests run on the offscreen one.
    static const QRegularExpression line(
        QStringLiteral("fernquill: unknown platform plug-in \"bogus\" in QT_QPA_PLATFORM; the "
                       "available ones are [a-z, -]*\\boffscreen\\b[a-z, -]*\n$"));
    EXPECT_TRUE(line.match(said).hasMatch()) << said.toStdString();
}

// What /proc says process maps, once it has mapped file or ended or a minute has passed.
QByteArray mapsOnceMapped(const QProcess& game, const QString& file) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(QString::number(game.processId())));
    QByteArray mapped;
    QDeadlineTimer deadline(60000);
    while (!mapped.contains(file.toLocal8Bit()) && game.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        QThread::msleep(50);
        if (!maps.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << maps.errorString().toStdString();
            return {};
        }
        mapped = maps.readAll();
        maps.close();
    }
    return mapped;
}

QString gameLibrary() {
    return QFileInfo(builtFile(QStringLiteral("libApp.so"))).canonicalFilePath();
}

// Runs the game until it has loaded the game library, the last library it loads at start-up.
TEST(RunEnvironmentTest, LibrariesInTheWorkingDirectoryAreNeverLoaded) {
    PlantedLibraries folder;
    QProcess game;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(folder.path());
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForStarted(60000)) << game.errorString().toStdString();

    const QByteArray mapped = mapsOnceMapped(game, gameLibrary());
    EXPECT_TRUE(mapped.contains(gameLibrary().toLocal8Bit()))
        << "the game never loaded " << gameLibrary().toStdString() << "; it said "
        << game.readAllStandardError().toStdString();
    EXPECT_FALSE(mapped.contains(folder.path().toLocal8Bit())) << mapped.toStdString();
    EXPECT_FALSE(folder.anyLoaded());
    game.kill();
    game.waitForFinished();
}

struct EndingSignal {
    const char* name;
    int number;
};

void PrintTo(const EndingSignal& s, std::ostream* os) {
    *os << s.name;
}

class SignalTest : public testing::TestWithParam<EndingSignal> {};

// A session ending sends SIGTERM, a terminal SIGINT (Ctrl+C) or SIGHUP (closed): each closes the
// game as closing its window does, sent once the game is running.
TEST_P(SignalTest, ClosesTheGameWithStatusZero) {
    QProcess game;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForStarted(60000)) << game.errorString().toStdString();
    ASSERT_TRUE(mapsOnceMapped(game, gameLibrary()).contains(gameLibrary().toLocal8Bit()))
        << game.readAllStandardError().toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().number), 0);
    const bool finished = game.waitForFinished(60000);
    if (!finished) {
        game.kill();
        game.waitForFinished();
    }
    EXPECT_TRUE(finished) << "the game was still running after " << GetParam().name;
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest,
                         testing::Values(EndingSignal{"SIGTERM", SIGTERM},
                                         EndingSignal{"SIGINT", SIGINT},
                                         EndingSignal{"SIGHUP", SIGHUP}),
                         [](const testing::TestParamInfo<EndingSignal>& info) {
                             return info.param.name;
                         });

// Started under nohup, SIGHUP ignored from the start: a terminal going away leaves the game
// running; SIGTERM still ends it.
TEST(RunEnvironmentTest, UnderNohupSighupLeavesTheGameRunning) {
    QProcess game;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
    game.start(builtFile(QStringLiteral("fernquill")), {});
    ASSERT_TRUE(game.waitForStarted(60000)) << game.errorString().toStdString();
    ASSERT_TRUE(mapsOnceMapped(game, gameLibrary()).contains(gameLibrary().toLocal8Bit()))
        << game.readAllStandardError().toStdString();

    const auto pid = static_cast<pid_t>(game.processId());
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    // A SIGHUP the game heard would end it within a turn of its event loop.
    EXPECT_FALSE(game.waitForFinished(3000))
        << "the game ended on SIGHUP, status " << game.exitCode();
    if (game.state() == QProcess::Running) {
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        EXPECT_TRUE(game.waitForFinished(60000));
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    }
}

} // namespace
