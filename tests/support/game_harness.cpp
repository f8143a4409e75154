/*
 * Runs the game in a window of its own and drives it through the accessible names of its buttons.
 * The constructor resets the model, seeds the random source and turns motion off before the game's
 * entry point runs, so tests start from the same state. Each press looks its button up afresh on
 * the page then on top.
 */
#include "tests/support/game_harness.h"

#include "app/main.h"
#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/model/random_source.h"
#include "ui/core/navigator.h"
#include "ui/timing/shown_motion.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

#include <fstream>
#include <unistd.h>
#include <utility>

namespace {

// Each screen's short kind, keyed by what the screen calls itself (Screen::name(), fixed for
// its class). A new screen is one row here.
constexpr std::pair<const char*, const char*> screenKinds[] = {
    {"Login", "login"}, {"Sign up", "sign-up"}, {"Patches", "pet"},
    {"Tasks", "tasks"}, {"Shop", "shop"},       {"FAQ", "faq"},
};

} // namespace

extern "C" int fernquill_entry();

MotionOn::MotionOn() {
    ui::ShownMotion::setEnabled(true);
}

MotionOn::~MotionOn() {
    ui::ShownMotion::setEnabled(false);
}

GameHarness::GameHarness(QSize size) {
    // A picture that cannot be drawn fails the test that shows it.
    QTest::failOnWarning(QRegularExpression("^Cannot load picture "));
    Data::reset();
    resetTaskManager();
    RandomSource::seed(1234);
    // Held still: page transitions and decorations off; a test of motion turns them on.
    ui::Navigator::setAnimated(false);
    ui::ShownMotion::setEnabled(false);
    window_.resize(size);
    engine_ = std::make_unique<ui::Engine>(&window_);
    fernquill_entry();
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_))
        qWarning("the game window did not become active");
}

GameHarness::~GameHarness() {
    // Ended by hand: left to member destruction, the engine would outlive the two model resets
    // below.
    engine_.reset();
    Data::reset();
    resetTaskManager();
}

QAbstractButton* GameHarness::button(const QString& name) const {
    // Visibility is judged relative to the page, so a button counts even while the window itself
    // is not shown.
    for (QAbstractButton* button : page()->findChildren<QAbstractButton*>())
        if (button->accessibleName() == name && button->isVisibleTo(page()))
            return button;
    return nullptr;
}

QString labelOf(ShopItem item) {
    return QString::fromStdString(shopLabelOf(item));
}

bool GameHarness::press(const QString& name) {
    QAbstractButton* pressed = button(name);
    if (pressed)
        pressed->click();
    // Tells only that a button was found: click() does nothing on a disabled one, yet the result
    // is still true.
    return pressed;
}

QString GameHarness::follow(const QStringList& names) {
    // Stops at the first miss, leaving the presses already made in effect.
    for (const QString& name : names)
        if (!press(name))
            return name;
    return {};
}

const char* GameHarness::kindOf(ui::Screen* screen) {
    if (!screen)
        return "?";
    const QString name = screen->name();
    for (const auto& [screenName, kind] : screenKinds)
        if (name == QLatin1String(screenName))
            return kind;
    return "?";
}

long GameHarness::residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        return -1;
    // The second field counts pages: with 4096-byte pages, 500 of them give 500 * 4 = 2000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
