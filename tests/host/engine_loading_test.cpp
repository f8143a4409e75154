/*
 * Puts good and broken game libraries before the host and checks what it makes of them, through an
 * EngineViewController in this process and through the real executable run as a child. Each
 * GameCase says what installGame() is to leave as libApp.so in a fresh temporary folder, and both
 * BrokenGameTest bodies run on each case, expecting a refusal that names the place and the reason.
 * The plain tests at the end use the library built with the tests and pin down where it is
 * searched for.
 */
#include "host/embedding/engine_view_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests, the host and the game libraries are all built into one folder.
QString builtFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// brokenGame("failing_entry") gives libbroken_game_failing_entry.so in the build folder, so a
// builtGame in the table needs a library built under that name.
QString brokenGame(const char* kind) {
    return builtFile(QStringLiteral("libbroken_game_%1.so").arg(QLatin1String(kind)));
}

// A game library to put in place of the real one: a built one, or a file with these contents.
struct GameCase {
    const char* name;
    const char* builtGame; // broken_game_<kind>; nullptr: write junk, or nothing
    const char* junk;      // nullptr with builtGame nullptr: no library at all
    const char* expectedError;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

// Must return void, as ASSERT_TRUE leaves by a bare return, which ends this helper but not the
// test that called it. builtGame is looked at first, and a case with both pointers null leaves the
// folder as it was.
void installGame(const GameCase& c, const QString& path) {
    if (c.builtGame != nullptr) {
        ASSERT_TRUE(QFile::copy(brokenGame(c.builtGame), path));
    } else if (c.junk != nullptr) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        // Stops at the terminating null. An empty string still leaves a file, which is what tells
        // it from nullptr.
        file.write(c.junk);
    }
}

const GameCase kBrokenGames[] = {
    {"Missing", nullptr, nullptr, "cannot"},
    {"NotALibrary", nullptr, "this is not a shared library\n", "cannot load the game library"},
    {"Empty", nullptr, "", "cannot load the game library"},
    {"NoEntryPoint", "without_entry", nullptr, "has no entry point fernquill_entry"},
    {"UnresolvedSymbol", "unresolved", nullptr, "fernquill_missing_helper"},
    {"EntryFails", "failing_entry", nullptr, "fernquill_entry returned 7"},
};

class BrokenGameTest : public testing::TestWithParam<GameCase> {
protected:
    QTemporaryDir dir_;
};

TEST_P(BrokenGameTest, ControllerReportsLibraryAndReasonWithoutRunning) {
    ASSERT_TRUE(dir_.isValid());
    const QString path = dir_.filePath(QStringLiteral("libApp.so"));
    installGame(GetParam(), path);
    embedding::EngineViewController controller(path);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(controller.gameLibraryPath(), path);
    const std::string error = controller.loadError().toStdString();
    EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expectedError), std::string::npos) << error;
    ASSERT_NE(controller.view(), nullptr);
}

// The real executable, copied beside the broken library so its bundle search finds that one.
TEST_P(BrokenGameTest, HostExitsWithStatusTwoAndSaysWhy) {
    ASSERT_TRUE(dir_.isValid());
    const QString host = dir_.filePath(QStringLiteral("fernquill"));
    ASSERT_TRUE(QFile::copy(builtFile(QStringLiteral("fernquill")), host));
    installGame(GetParam(), dir_.filePath(QStringLiteral("libApp.so")));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The copy no longer sits beside the shared libraries it was built with, so the loader is sent
    // back to the build folder for them.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QCoreApplication::applicationDirPath());
    process.setProcessEnvironment(environment);
    process.start(host, {});
    // Also false when the host cannot start, or is still running after a minute as it might be had
    // it accepted the game.
    ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_NE(err.find("fernquill: "), std::string::npos) << err;
    EXPECT_NE(err.find(dir_.path().toStdString()), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().expectedError), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Games, BrokenGameTest, testing::ValuesIn(kBrokenGames),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             return info.param.name;
                         });

TEST(EngineLoadingTest, RunsTheBuiltGame) {
    embedding::EngineViewController controller(builtFile(QStringLiteral("libApp.so")));
    EXPECT_TRUE(controller.isRunning()) << controller.loadError().toStdString();
    EXPECT_TRUE(controller.loadError().isEmpty());
}

TEST(EngineLoadingTest, DefaultControllerFindsTheGameBesideTheExecutable) {
    embedding::EngineViewController controller;
    EXPECT_TRUE(controller.isRunning()) << controller.loadError().toStdString();
    // QFileInfo compares where the paths lead, so a different spelling of the same path passes.
    EXPECT_EQ(QFileInfo(controller.gameLibraryPath()),
              QFileInfo(builtFile(QStringLiteral("libApp.so"))));
}

TEST(EngineLoadingTest, BundleSearchOrder) {
    const QDir exe(QCoreApplication::applicationDirPath());
    // For an executable in /opt/bin the list is /opt/bin/libApp.so, then
    // /opt/lib/fernquill/libApp.so, with cleanPath() folding the ".." away. The order counts in
    // the comparison.
    EXPECT_EQ(
        embedding::EngineViewController::gameLibraryCandidates(),
        (QStringList{QDir::cleanPath(exe.filePath(QStringLiteral("libApp.so"))),
                     QDir::cleanPath(exe.filePath(QStringLiteral("../lib/fernquill/libApp.so")))}));
}

} // namespace
