/*
 * Runs the game in a real window for one test, resetting the shared data and tasks before entry
 * and again at teardown.
 */
#include "game_harness.h"

#include "TaskManager.h"
#include "data.h"
#include "main.h"
#include "random_source.h"

#include <QAbstractButton>
#include <QTest>

extern "C" int fernquill_entry();

GameHarness::GameHarness(QSize size) {
    Data::reset();
    resetTaskManager();
    RandomSource::seed(1234);
    ui::Navigator::setAnimated(false);
    window_.resize(size);
    engine_ = std::make_unique<ui::Engine>(&window_);
    fernquill_entry();
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_))
        qWarning("the game window did not become active");
}

GameHarness::~GameHarness() {
    // Destroyed by hand so that the engine goes before the state is reset and while its window
    // still exists.
    engine_.reset();
    Data::reset();
    resetTaskManager();
}

bool GameHarness::press(const QString& name) {
    for (QAbstractButton* button : page()->findChildren<QAbstractButton*>()) {
        // The first visible match wins, and true means only that it was found: click() does
        // nothing on a disabled button.
        if (button->accessibleName() == name && button->isVisibleTo(page())) {
            button->click();
            return true;
        }
    }
    return false;
}
