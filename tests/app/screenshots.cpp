// Renders every screen of the game to a PNG, for looking at them as a player would, and a few
// more with the keyboard focus on the lowest control of the task screen and of the shop (in
// a short window, these show that the focus scrolls it into view), on Patches' mood text and
// on the FAQ's heading, and the pet screen scrolled to its end.
// Usage: screenshots OUTPUT_DIR [WIDTHxHEIGHT]
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "tests/support/game_harness.h"
#include "ui/widgets/page_body.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

// Tabs until the control with the given object name has the focus; false when a whole
// round of the page does not reach it.
bool tabTo(const QString& objectName) {
    for (int presses = 0; presses < 30; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return false;
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == objectName ||
            QApplication::focusWidget()->accessibleName().startsWith(objectName))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QDir out(argv[1]);
    QSize size(480, 672);
    if (argc > 2) {
        const QStringList parts = QString(argv[2]).split('x');
        size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    GameHarness game(size);
    int failures = 0;
    auto shot = [&](const char* name) {
        QTest::qWait(30);
        const QString file = out.filePath(QString(name) + ".png");
        if (!game.window().grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    };
    auto focusOn = [&](const QString& objectName) {
        if (!tabTo(objectName)) {
            std::fprintf(stderr, "Tab does not reach %s\n", qPrintable(objectName));
            ++failures;
        }
    };
    shot("1-login");
    game.press("Don't have an account?");
    shot("2-sign-up");
    game.navigator().back();
    game.press("Login");
    shot("3-pet");
    if (auto* body = game.page()->findChild<ui::PageBody*>()) {
        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        shot("3-pet-end");
        body->verticalScrollBar()->setValue(0);
    }
    focusOn("Patches is");
    shot("3-pet-mood-focused");
    game.press("Tasks");
    shot("4-tasks");
    focusOn("complete4");
    shot("4-tasks-fifth-complete");
    game.press("Complete"); // the top card's: the fresh screen shows what it paid
    shot("4-tasks-paid");
    Data::coins = 1234;
    Data::happiness = 80;
    game.press("Back");
    game.press("Shop");
    shot("5-shop");
    focusOn(labelOf(costumes.back().item));
    shot("5-shop-last-item-focused");
    game.press(labelOf(costumes.front().item));
    shot("5-shop-bought");
    game.press("Back");
    shot("6-pet-happy-first-item");
    game.press("FAQ");
    shot("7-faq");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    shot("7-faq-heading-focused");
    return failures == 0 ? 0 : 1;
}
