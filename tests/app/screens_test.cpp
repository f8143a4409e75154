#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/screens/animal_page.h"
#include "app/screens/login_page.h"
#include "app/screens/questions_page.h"
#include "app/screens/shop_page.h"
#include "app/screens/sign_up.h"
#include "app/screens/task_page.h"
#include "app/widgets/happiness_meter.h"
#include "tests/support/contrast.h"
#include "tests/support/game_harness.h"
#include "tests/support/output_capture.h"
#include "tests/support/sim_clock.h"
#include "ui/timing/shown_motion.h"
#include "ui/timing/timer_scheduler.h"
#include "ui/widgets/card.h"
#include "ui/widgets/framed_box.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <cstdlib>

namespace {

QStringList stack(const ui::Navigator& navigator) {
    QStringList kinds;
    for (std::size_t i = 0; i < navigator.depth(); ++i)
        kinds << GameHarness::kindOf(navigator.at(i));
    return kinds;
}

QStringList labelTexts(QWidget* page) {
    QStringList texts;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// The pet screen's happiness meter.
HappinessMeter* meterOf(QWidget* page) {
    return page->findChild<HappinessMeter*>();
}

// How many slots of the meter show filled, in its colour, as it shows: the runs of that colour
// across its middle.
qsizetype filledSlots(HappinessMeter* meter) {
    const QImage image = meter->grab().toImage();
    const QColor fill = meter->palette().color(QPalette::Highlight);
    const auto near = [&fill](QColor c) {
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                   std::abs(c.blue() - fill.blue()) <
               24;
    };
    qsizetype runs = 0;
    bool inRun = false;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const bool filled = near(image.pixelColor(x, y));
        runs += filled && !inRun;
        inRun = filled;
    }
    return runs;
}

QList<QLineEdit*> fields(QWidget* page) {
    return page->findChildren<QLineEdit*>();
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void launchShowsOnlyTheLoginScreen() {
        GameHarness game;
        QCOMPARE(stack(game.navigator()), QStringList{"login"});
        QVERIFY(!game.page()->findChild<ui::TitleBar*>());
        QVERIFY(!game.press("Back"));
        QVERIFY(!taskManagerExists());
    }

    void moves_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("expected");
        using L = QStringList;
        QTest::newRow("login") << L{"Login"} << L{"login", "pet"};
        QTest::newRow("sign-up") << L{"Don't have an account?"} << L{"login", "sign-up"};
        QTest::newRow("sign up") << L{"Don't have an account?", "Sign Up"}
                                 << L{"login", "sign-up", "pet"};
        QTest::newRow("faq") << L{"Login", "FAQ"} << L{"login", "pet", "faq"};
        QTest::newRow("tasks") << L{"Login", "Tasks"} << L{"login", "pet", "tasks"};
        QTest::newRow("shop") << L{"Login", "Shop"} << L{"login", "pet", "shop"};
        QTest::newRow("task back arrow")
            << L{"Login", "Tasks", "Back"} << L{"login", "pet", "tasks", "pet"};
        QTest::newRow("shop back arrow")
            << L{"Login", "Shop", "Back"} << L{"login", "pet", "shop", "pet"};
        QTest::newRow("complete") << L{"Login", "Tasks", "Complete"}
                                  << L{"login", "pet", "tasks", "tasks"};
        QTest::newRow("refresh") << L{"Login", "Tasks", "Refresh"}
                                 << L{"login", "pet", "tasks", "tasks"};
        QTest::newRow("standard back") << L{"Login", "FAQ", "Back"} << L{"login", "pet"};
        QTest::newRow("back to root") << L{"Login", "Back"} << L{"login"};
        QTest::newRow("unaffordable")
            << L{"Login", "Shop", "Top Hat - Cost: 150pts"} << L{"login", "pet", "shop"};
    }

    void moves() {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, expected);
        GameHarness game;
        QCOMPARE(game.follow(presses), QString());
        QCOMPARE(stack(game.navigator()), expected);
    }

    // With decorations on, after every move of the table above: the covered screens have no
    // widgets, and no decoration runs outside the top page.
    void onlyTheTopScreenMoves_data() { moves_data(); }

    void onlyTheTopScreenMoves() {
        QFETCH(QStringList, presses);
        GameHarness game;
        ui::ShownMotion::setEnabled(true);
        QCOMPARE(game.follow(presses), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(game.navigator().findChildren<QWidget*>("page", Qt::FindDirectChildrenOnly).size(),
                 1);
        for (ui::ShownMotion* motion : game.window().findChildren<ui::ShownMotion*>()) {
            if (!motion->animation() || motion->animation()->state() != QAbstractAnimation::Running)
                continue;
            const auto* owner = qobject_cast<QWidget*>(motion->parent());
            QVERIFY2(owner && game.page()->isAncestorOf(owner),
                     "a decoration runs outside the top page");
        }
        ui::ShownMotion::setEnabled(false);
    }

    void everyPetScreenRunsItsOwnTimer() {
        SimClock clock;
        GameHarness game;
        auto& scheduler = ui::TimerScheduler::instance();
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        QVERIFY(game.press("Back"));
        QCOMPARE(game.navigator().depth(), 4u);
        QCOMPARE(scheduler.size(), 2u);

        // Nothing until a whole period has passed, then one step from each pet screen.
        constexpr std::chrono::microseconds justShort{1};
        clock.advance(Data::decayPeriod - justShort);
        QCOMPARE(Data::happiness, 30);
        clock.advance(justShort);
        QCOMPARE(Data::happiness, 26); // two screens, two steps

        // The standard back control closes the top pet screen and stops only its timer.
        QVERIFY(game.press("Back"));
        QCOMPARE(scheduler.size(), 1u);
        clock.advance(Data::decayPeriod);
        QCOMPARE(Data::happiness, 24);
        clock.advance(Data::decayPeriod * 10);
        QCOMPARE(Data::happiness, 4);
    }

    void aTickRedrawsNothing() {
        SimClock clock;
        GameHarness game;
        QVERIFY(game.press("Login"));
        const QStringList before = labelTexts(game.page());
        QVERIFY(meterOf(game.page()));
        QCOMPARE(meterOf(game.page())->value(), 30);
        QCOMPARE(filledSlots(meterOf(game.page())), 6);
        clock.advance(Data::decayPeriod * 3);
        QCOMPARE(Data::happiness, 24);
        QCOMPARE(labelTexts(game.page()), before);
        QCOMPARE(meterOf(game.page())->value(), 30);
        QCOMPARE(filledSlots(meterOf(game.page())), 6);
        QVERIFY(game.press("Tasks"));
        QVERIFY(game.press("Back"));
        QVERIFY(meterOf(game.page()));
        QCOMPARE(meterOf(game.page())->value(), 24);
        QCOMPARE(filledSlots(meterOf(game.page())), 5);
    }

    void petScreenShowsTheStateAtItsBuild_data() {
        QTest::addColumn<qint64>("happiness");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("picture");
        QTest::newRow("-7") << qint64(-7) << ""
                            << "assets/fox-images/sad-fox.png";
        QTest::newRow("0") << qint64(0) << ""
                           << "assets/fox-images/sad-fox.png";
        QTest::newRow("1") << qint64(1) << "|"
                           << "assets/fox-images/sad-fox.png";
        QTest::newRow("5") << qint64(5) << "|"
                           << "assets/fox-images/sad-fox.png";
        QTest::newRow("6") << qint64(6) << "||"
                           << "assets/fox-images/sad-fox.png";
        QTest::newRow("30") << qint64(30) << "||||||"
                            << "assets/fox-images/sad-fox.png";
        QTest::newRow("50") << qint64(50) << "||||||||||"
                            << "assets/fox-images/neutral-fox.png";
        QTest::newRow("100") << qint64(100) << QString(20, '|')
                             << "assets/fox-images/happy-fox.png";
    }

    void petScreenShowsTheStateAtItsBuild() {
        QFETCH(qint64, happiness);
        QFETCH(QString, bar);
        QFETCH(QString, picture);
        GameHarness game;
        Data::happiness = happiness;
        Data::coins = 321;
        QVERIFY(game.press("Login"));
        const QStringList texts = labelTexts(game.page());
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        QCOMPARE(meter->text(), QString("Happiness: "));
        QCOMPARE(filledSlots(meter), bar.size()); // one slot for each mark
        QVERIFY(texts.contains("Coins: 321"));
        QVERIFY(texts.contains("Patches"));
        QCOMPARE(QString::fromStdString(game.top<AnimalPage>()->view().imagePath), picture);
    }

    // The meter's empty slots stand out from their card (3:1), so its length shows at any
    // value: the last slot is empty at every happiness below 96.
    void theMetersEmptySlotsStandOutFromTheCard_data() {
        QTest::addColumn<qint64>("happiness");
        QTest::newRow("0") << qint64(0);
        QTest::newRow("50") << qint64(50);
        QTest::newRow("95") << qint64(95);
    }

    void theMetersEmptySlotsStandOutFromTheCard() {
        QFETCH(qint64, happiness);
        GameHarness game;
        Data::happiness = happiness;
        QVERIFY(game.press("Login"));
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        // On its card, as it shows.
        const QImage image =
            game.window()
                .grab(QRect(meter->mapTo(&game.window(), QPoint(0, 0)), meter->size()))
                .toImage();
        // The last slot: the rightmost few columns where anything is drawn on the card.
        const QRgb card = image.pixel(image.width() - 1, 0);
        int right = image.width() - 1;
        const auto columnDrawn = [&image, card](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != card)
                    return true;
            return false;
        };
        while (right > 0 && !columnDrawn(right))
            --right;
        QVERIFY(right > image.width() / 4);
        QColor darkest = Qt::white;
        for (int y = 0; y < image.height(); ++y)
            for (int x = right - 5; x <= right; ++x)
                if (qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = image.pixelColor(x, y);
        const double ratioToCard = contrast(darkest, Qt::white);
        QVERIFY2(ratioToCard >= 3.0, qPrintable(QString::number(ratioToCard)));
    }

    // Whatever the mood, the description box has one height at a given width, so the cards
    // below it stay where they are.
    void descriptionBoxKeepsOneHeight_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default") << QSize(480, 672);
        QTest::newRow("narrow") << QSize(260, 672);
        QTest::newRow("wide") << QSize(1600, 900);
    }

    void descriptionBoxKeepsOneHeight() {
        QFETCH(QSize, size);
        GameHarness game(size);
        QList<int> heights;
        QList<int> cardTops;
        QStringList descriptions;
        for (qint64 happiness : {10, 50, 90}) {
            Data::happiness = happiness;
            QVERIFY(game.press("Login"));
            // The name box first, then the description box, then the coin card.
            QList<ui::FramedBox*> boxes;
            QList<ui::Card*> cards;
            for (QWidget* w : game.page()->findChildren<QWidget*>()) {
                if (auto* box = dynamic_cast<ui::FramedBox*>(w))
                    boxes << box;
                if (auto* card = dynamic_cast<ui::Card*>(w))
                    cards << card;
            }
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(cards.size(), 2);
            ui::FramedBox* description = boxes.last();
            descriptions << description->label()->text();
            heights << description->height();
            cardTops << cards.first()->mapTo(game.page(), QPoint()).y();
            QVERIFY(game.press("Back"));
        }
        QCOMPARE(descriptions.removeDuplicates(), 0); // three moods, three texts
        QCOMPARE(heights, QList<int>(3, heights.first()));
        QCOMPARE(cardTops, QList<int>(3, cardTops.first()));
    }

    void firstPetScreenIsSad() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        const QStringList texts = labelTexts(game.page());
        QVERIFY(texts.contains(
            "Patches is a sad fox right now. Maybe do some tasks to make him happier?"));
        QVERIFY(texts.contains("Coins: 0"));
        QVERIFY(meterOf(game.page()));
        QCOMPARE(meterOf(game.page())->text(), QString("Happiness: "));
        QCOMPARE(filledSlots(meterOf(game.page())), 6);
        QCOMPARE(game.top<AnimalPage>()->view().imagePath, "assets/fox-images/sad-fox.png");
    }

    void backUncoversAScreenAsItWasLastBuilt() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        const QStringList taskTexts = labelTexts(game.page());
        const std::array<std::string, 5> cards = game.top<TaskPage>()->cards();
        QVERIFY(game.press("Back")); // chevron: a fresh pet screen above the task screen
        taskManager().refreshTask(0);
        taskManager().completeTask(3);
        QVERIFY(game.press("Back")); // the standard back control
        QCOMPARE(stack(game.navigator()), (QStringList{"login", "pet", "tasks"}));
        QCOMPARE(game.top<TaskPage>()->cards(), cards);
        QCOMPARE(labelTexts(game.page()), taskTexts);
    }

    void taskButtonsActOnTheSlotsPresentTask() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        const std::string shownTop = game.top<TaskPage>()->cards()[0];
        QCOMPARE(shownTop, taskManager().tasks[0]->toString());
        QVERIFY(game.press("Back"));
        taskManager().refreshTask(0); // the board changes under the covered task screen
        QVERIFY(game.press("Back"));
        const std::int64_t present = taskManager().tasks[0]->reward;
        const std::string presentText = taskManager().tasks[0]->name;
        QVERIFY(game.press("Complete")); // top card
        QCOMPARE(Data::coins, present);
        QCOMPARE(Data::happiness, 30 + present);
        const std::string fresh = game.top<TaskPage>()->cards()[0];
        QVERIFY(fresh.rfind(presentText + " \n", 0) != 0);
        QCOMPARE(QString::fromStdString(game.top<TaskPage>()->cards()[1]),
                 QString::fromStdString(taskManager().tasks[1]->toString()));
    }

    void everyCardIsBoundToItsSlot() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        for (std::int64_t slot = 0; slot < 5; ++slot) {
            const auto buttons = game.page()->findChildren<QAbstractButton*>();
            QList<QAbstractButton*> completes;
            for (QAbstractButton* b : buttons)
                if (b->text() == "Complete")
                    completes << b;
            QCOMPARE(completes.size(), 5);
            const std::int64_t before = Data::coins;
            const auto others = taskManager().tasks;
            const std::int64_t reward = taskManager().tasks[std::size_t(slot)]->reward;
            completes[int(slot)]->click();
            QCOMPARE(Data::coins, before + reward);
            for (std::size_t other = 0; other < 5; ++other)
                if (other != std::size_t(slot))
                    QCOMPARE(taskManager().tasks[other], others[other]);
        }
    }

    void shopTaps_data() {
        QTest::addColumn<qint64>("coins");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("depthAdded");
        QTest::addColumn<QString>("coinLine");
        QTest::newRow("149") << qint64(149) << false << 0 << "Coins: 149";
        QTest::newRow("150") << qint64(150) << false << 1 << "Coins: 0";
        QTest::newRow("owned at 0") << qint64(0) << true << 1 << "Coins: 0";
    }

    void shopTaps() {
        QFETCH(qint64, coins);
        QFETCH(bool, owned);
        QFETCH(int, depthAdded);
        QFETCH(QString, coinLine);
        GameHarness game;
        Data::coins = coins;
        Data::topHatPurchased = owned;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Shop"));
        const std::size_t depth = game.navigator().depth();
        QWidget* page = game.page();
        // A tap beside the picture, near the band's left edge, still counts.
        QAbstractButton* band = nullptr;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->accessibleName() == "Top Hat - Cost: 150pts")
                band = b;
        QVERIFY(band);
        QVERIFY(band->width() > 300);
        QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(5, band->height() / 2));
        QCOMPARE(game.navigator().depth(), depth + std::size_t(depthAdded));
        QVERIFY(labelTexts(game.page()).contains(coinLine));
        QCOMPARE(Data::topHatEquipped, depthAdded == 1);
        if (depthAdded == 0)
            QCOMPARE(game.page(), page);
    }

    void wornItemShowsOnTheNextPetScreen() {
        GameHarness game;
        Data::coins = 1200;
        Data::happiness = 80;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Shop"));
        QVERIFY(game.press("Birthday Hat - Cost: 1000pts"));
        QVERIFY(game.press("Back"));
        QCOMPARE(game.top<AnimalPage>()->view().imagePath,
                 "assets/fox-images/happy-fox-birth-hat.png");
        QCOMPARE(Data::coins, 200);
    }

    void typedTextStaysWhileCoveredAndGoesWithItsScreen() {
        GameHarness game;
        QList<QLineEdit*> login = fields(game.page());
        QCOMPARE(login.size(), 2);
        QTest::keyClicks(login[0], "fox@den.example");
        QTest::keyClicks(login[1], "s3cret");
        QCOMPARE(
            login[1]->displayText(),
            QString(6, QChar(login[1]->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));

        QVERIFY(game.press("Don't have an account?"));
        QList<QLineEdit*> signUp = fields(game.page());
        QCOMPARE(signUp.size(), 3);
        for (QLineEdit* field : signUp)
            QVERIFY(field->text().isEmpty());
        QTest::keyClicks(signUp[0], "Ada");
        QCOMPARE(signUp[2]->echoMode(), QLineEdit::Password);
        QVERIFY(game.press("Sign Up"));
        QVERIFY(game.press("Back"));
        QCOMPARE(fields(game.page())[0]->text(), QString("Ada"));
        QVERIFY(game.press("Back"));
        QCOMPARE(fields(game.page())[0]->text(), QString("fox@den.example"));
        QCOMPARE(fields(game.page())[1]->text(), QString("s3cret"));
        QVERIFY(game.press("Don't have an account?"));
        QVERIFY(fields(game.page())[0]->text().isEmpty());
    }

    void enterInAFieldDoesNothing() {
        GameHarness game;
        for (QLineEdit* field : fields(game.page())) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter);
        }
        QCOMPARE(game.navigator().depth(), 1u);
    }

    void successIsLoggedOncePerPressAndNothingTyped() {
        QByteArray log;
        {
            OutputCapture capture;
            GameHarness game;
            QTest::keyClicks(fields(game.page())[1], "hunter2pw");
            QVERIFY(game.press("Login"));
            QVERIFY(game.press("Back"));
            QVERIFY(game.press("Login"));
            QVERIFY(game.press("Back"));
            QVERIFY(game.press("Don't have an account?"));
            QTest::keyClicks(fields(game.page())[2], "hunter2pw");
            QVERIFY(game.press("Sign Up"));
            log = capture.text();
        }
        QCOMPARE(log.count("Success\n"), 3);
        QVERIFY(!log.contains("hunter2pw"));
    }

    // Escape and Alt+Left do what the title bar's back control does: the standard back
    // closes the screen, the task screen's own arrow opens a fresh pet screen; on the root
    // they do nothing.
    void keyboardBackFollowsTheTitleBar() {
        GameHarness game;
        QTest::keyClick(&game.window(), Qt::Key_Escape);
        QCOMPARE(game.navigator().depth(), 1u);
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        QTest::keyClick(game.page(), Qt::Key_Escape); // the task screen's own arrow
        QCOMPARE(stack(game.navigator()), (QStringList{"login", "pet", "tasks", "pet"}));
        QTest::keyClick(game.page(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(game.navigator().depth(), 3u);
        QVERIFY(game.press("Back")); // the chevron opens a fresh pet screen
        QCOMPARE(game.navigator().depth(), 4u);
        QTest::keyClick(game.page(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(stack(game.navigator()), (QStringList{"login", "pet", "tasks"}));
        QVERIFY(game.press("Back"));
        QTest::keyClick(game.page(), Qt::Key_Escape);
        QCOMPARE(stack(game.navigator()), (QStringList{"login", "pet", "tasks"}));
    }

    void keyboardPressesButtonsAndBands() {
        GameHarness game;
        Data::coins = 150;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Shop"));
        QAbstractButton* band = nullptr;
        for (QAbstractButton* b : game.page()->findChildren<QAbstractButton*>())
            if (b->accessibleName() == "Top Hat - Cost: 150pts")
                band = b;
        band->setFocus();
        QTest::keyClick(band, Qt::Key_Space);
        QCOMPARE(stack(game.navigator()).last(), "shop");
        QCOMPARE(game.navigator().depth(), 4u);
        QVERIFY(Data::topHatEquipped);
    }

    void controlsAreNamedForScreenReaders() {
        GameHarness game;
        Data::shoesEquipped = true;
        Data::happiness = 70;
        auto names = [&] {
            QStringList all;
            for (QWidget* w : game.page()->findChildren<QWidget*>())
                if (!w->accessibleName().isEmpty())
                    all << w->accessibleName();
            return all;
        };
        QVERIFY(names().contains("Email Address"));
        QVERIFY(names().contains("Password"));
        QVERIFY(game.press("Login"));
        const QStringList pet = names();
        for (const char* name :
             {"Back", "FAQ", "Tasks", "Shop", "Patches the fox, happy, wearing the shoes"})
            QVERIFY2(pet.contains(name), name);
        bool described = false;
        for (QWidget* w : game.page()->findChildren<QWidget*>())
            described |= w->accessibleDescription() == "70 out of 100";
        QVERIFY(described);
        QVERIFY(game.press("Shop"));
        for (const char* name : {"Back", "Top Hat - Cost: 150pts", "Shoes - Cost: 500pts",
                                 "Birthday Hat - Cost: 1000pts"})
            QVERIFY2(names().contains(name), name);
    }

    void altTextFollowsThePicture_data() {
        QTest::addColumn<int>("happiness");
        QTest::addColumn<int>("worn"); // index into the costume table, or -1 for none
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("alt");
        QTest::newRow("sad") << 30 << -1 << "assets/fox-images/sad-fox.png"
                             << "Patches the fox, sad";
        QTest::newRow("neutral hat") << 50 << 0 << "assets/fox-images/neutral-fox-tophat.png"
                                     << "Patches the fox, neutral, wearing the top hat";
        QTest::newRow("happy shoes") << 80 << 1 << "assets/fox-images/happy-fox-shoes.png"
                                     << "Patches the fox, happy, wearing the shoes";
        QTest::newRow("happy birthday") << 100 << 2 << "assets/fox-images/happy-fox-birth-hat.png"
                                        << "Patches the fox, happy, wearing the birthday hat";
    }

    // The picture's words for screen readers say what the chosen picture shows.
    void altTextFollowsThePicture() {
        QFETCH(int, happiness);
        QFETCH(int, worn);
        QFETCH(QString, path);
        QFETCH(QString, alt);
        GameHarness game;
        Data::happiness = happiness;
        if (worn >= 0)
            Data::flagsOf(costumes[std::size_t(worn)].item).equipped = true;
        QVERIFY(game.press("Login"));
        QCOMPARE(QString::fromStdString(game.top<AnimalPage>()->view().imagePath), path);
        QStringList names;
        for (QWidget* w : game.page()->findChildren<QWidget*>())
            names << w->accessibleName();
        QVERIFY2(names.contains(alt), qPrintable(names.join(" | ")));
    }

    void faqShowsItsFixedTexts() {
        GameHarness game;
        Data::coins = 999;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("FAQ"));
        const QStringList texts = labelTexts(game.page());
        QVERIFY(texts.contains("FAQs"));
        QVERIFY(texts.contains("How does this app work?"));
        QVERIFY(texts.contains("Who are we?"));
        QVERIFY(
            texts.contains("This app works by allowing you to complete selfcare tasks that allow "
                           "you to keep your 'pet' happy. "
                           "With these points ,you also have the ability to buy costume items for "
                           "your pet that allow you to "
                           "customize the way your pet looks to your  heart's content. Enjoy! "));
        QVERIFY(!texts.join(' ').contains("999"));
        QCOMPARE(game.page()->findChild<ui::TitleBar*>()->title(), QString("Fernquill - FAQs"));
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
