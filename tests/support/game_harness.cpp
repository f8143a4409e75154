#include "game_harness.h"

#include "TaskManager.h"
#include "animal_page.h"
#include "data.h"
#include "login_page.h"
#include "main.h"
#include "questions_page.h"
#include "random_source.h"
#include "shop_page.h"
#include "sign_up.h"
#include "task_page.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

#include <fstream>
#include <unistd.h>

extern "C" int fernquill_entry();

GameHarness::GameHarness(QSize size) {
    // A picture that cannot be drawn fails the test that shows it.
    QTest::failOnWarning(QRegularExpression("^Cannot load picture "));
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
    engine_.reset();
    Data::reset();
    resetTaskManager();
}

bool GameHarness::press(const QString& name) {
    for (QAbstractButton* button : page()->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name && button->isVisibleTo(page())) {
            button->click();
            return true;
        }
    }
    return false;
}

QString GameHarness::follow(const QStringList& names) {
    for (const QString& name : names)
        if (!press(name))
            return name;
    return {};
}

const char* GameHarness::kindOf(ui::Screen* screen) {
    if (dynamic_cast<LoginPage*>(screen))
        return "login";
    if (dynamic_cast<SignupPage*>(screen))
        return "sign-up";
    if (dynamic_cast<AnimalPage*>(screen))
        return "pet";
    if (dynamic_cast<TaskPage*>(screen))
        return "tasks";
    if (dynamic_cast<ShopPage*>(screen))
        return "shop";
    if (dynamic_cast<QuestionsPage*>(screen))
        return "faq";
    return "?";
}

long GameHarness::residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
