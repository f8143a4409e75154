// A whole round of the game played with the keyboard alone: Tab and Shift+Tab move the
// focus, Space and Enter press, Escape and Alt+Left take the standard back. Every key goes
// where a real key press goes, to the widget that has the focus.
#include "app/model/TaskManager.h"
#include "app/model/animal_image.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "app/screens/login_page.h"
#include "app/screens/questions_page.h"
#include "app/screens/shop_page.h"
#include "app/screens/task_page.h"
#include "tests/support/game_harness.h"
#include "ui/accessibility/announcer.h"
#include "ui/widgets/acknowledgement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

QString focusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->accessibleName() : QStringLiteral("<nothing>");
}

// The focused control's object name, which tells apart the buttons of different cards.
QString focusedObject() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("<nothing>");
}

// The shop's label of a costume row, which names its picture band.
// Whether the whole of w shows in its window, not cut off by a scrolling body or its edge.
bool wholeOnScreen(const QWidget* w) {
    QRect shown = w->rect();
    for (const QWidget* at = w; !at->isWindow(); at = at->parentWidget())
        shown = shown.translated(at->pos()).intersected(at->parentWidget()->rect());
    return shown.size() == w->size();
}

// Presses a key on whatever has the focus; false when nothing has it.
bool key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    QTest::keyClick(focused, k, modifiers);
    return true;
}

// Tabs (or Shift+Tabs) until the control named name has the focus, as a player would look
// for it; false when a whole round of the page does not reach it.
bool tabTo(const QString& name, bool backwards = false) {
    for (int presses = 0; presses < 30; ++presses) {
        if (!key(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                 backwards ? Qt::ShiftModifier : Qt::NoModifier))
            return false;
        if (focusedName() == name)
            return true;
    }
    return false;
}

// The same, for the control with the given object name.
bool tabToObject(const QString& objectName) {
    for (int presses = 0; presses < 30; ++presses) {
        if (!key(Qt::Key_Tab))
            return false;
        if (focusedObject() == objectName)
            return true;
    }
    return false;
}

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeRoundWithKeysOnly() {
        GameHarness game;
        Data::coins = 1000;

        // Login: fill the form, step back and forth, log in with Enter.
        QVERIFY(game.top<LoginPage>());
        QVERIFY2(tabTo("Email Address"), qPrintable(focusedName()));
        QTest::keyClicks(QApplication::focusWidget(), "fox@den.example");
        QVERIFY2(tabTo("Password"), qPrintable(focusedName()));
        QTest::keyClicks(QApplication::focusWidget(), "s3cretpw");
        QVERIFY2(tabTo("Login"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Backtab, Qt::ShiftModifier));
        QCOMPARE(focusedName(), QString("Don't have an account?"));
        QVERIFY2(tabTo("Login"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(game.top<AnimalPage>());
        QCOMPARE(game.navigator().depth(), 2u);

        // Tasks: complete the first task with Space, refresh it with Enter.
        QVERIFY2(tabTo("Tasks"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Space));
        QVERIFY(game.top<TaskPage>());
        const std::int64_t reward = taskManager().tasks[0]->getReward();
        QCOMPARE(focusedObject(), QString("complete0")); // a task screen opens on it
        QVERIFY(key(Qt::Key_Space));
        QCOMPARE(Data::coins, 1000 + reward);
        QVERIFY(game.top<TaskPage>());
        QCOMPARE(focusedObject(), QString("complete0")); // the fresh screen's same button
        const std::string completed = game.top<TaskPage>()->cards()[0];
        QVERIFY2(tabTo("Refresh"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Enter));
        QVERIFY(game.top<TaskPage>());
        QCOMPARE(focusedObject(), QString("refresh0"));
        QVERIFY(game.top<TaskPage>()->cards()[0] != completed);
        QCOMPARE(Data::coins, 1000 + reward);

        // Back to the pet with the screen's own arrow, found backwards.
        QVERIFY2(tabTo("Back", true), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(game.top<AnimalPage>());

        // Shop: buy the first item, then the second, then wear the first again.
        const Costume& first = costumes[0];
        const Costume& second = costumes[1];
        const std::int64_t spent = first.price + second.price;
        QVERIFY2(tabTo("Shop"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(game.top<ShopPage>());
        const std::int64_t before = Data::coins;
        QVERIFY2(tabTo(labelOf(first)), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Space));
        QCOMPARE(focusedName(), labelOf(first)); // on the fresh shop
        QVERIFY2(tabTo(labelOf(second)), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Return));
        QCOMPARE(focusedName(), labelOf(second));
        QCOMPARE(Data::coins, before - spent);
        QVERIFY(Data::flagsOf(second.item).equipped);
        QVERIFY2(tabTo(labelOf(first), true), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Space));
        QCOMPARE(Data::coins, before - spent);
        QVERIFY(Data::flagsOf(first.item).equipped);
        QVERIFY(!Data::flagsOf(second.item).equipped);
        QCOMPARE(game.top<ShopPage>()->coins(), std::to_string(before - spent));

        QVERIFY2(tabTo("Back", true), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Space));
        QVERIFY(game.top<AnimalPage>());
        QVERIFY(game.top<AnimalPage>()->view().imagePath.find(first.foxSuffix) !=
                std::string::npos);

        // FAQ, left with Escape and then with Alt+Left.
        const std::size_t depth = game.navigator().depth();
        for (const auto& [k, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier},
                                           std::pair{Qt::Key_Left, Qt::AltModifier}}) {
            QVERIFY2(tabTo("FAQ"), qPrintable(focusedName()));
            QVERIFY(key(Qt::Key_Return));
            QVERIFY(game.top<QuestionsPage>());
            QVERIFY(key(k, modifiers));
            QVERIFY(game.top<AnimalPage>());
            QCOMPARE(game.navigator().depth(), depth);
        }
    }

    // After a press that opens a fresh screen of the same kind, the focus is on the same
    // control of the fresh screen, whole on screen even in a short window; after a press that
    // changed nothing, it stays where it was.
    void focusStaysOnThePressedControl_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<qint64>("coins");
        QTest::addColumn<QString>("control"); // a task button's object name
        QTest::addColumn<QString>("item");    // or the label of the shop item whose band it is
        QTest::addColumn<int>("opened");
        const QSize full(480, 672);
        const QSize small(480, 420);
        const QStringList tasks{"Login", "Tasks"};
        const QStringList shop{"Login", "Shop"};
        QTest::newRow("complete, third card")
            << full << tasks << qint64(0) << "complete2" << QString() << 1;
        QTest::newRow("refresh, third card")
            << full << tasks << qint64(0) << "refresh2" << QString() << 1;
        QTest::newRow("complete, fifth card, short window")
            << small << tasks << qint64(0) << "complete4" << QString() << 1;
        QTest::newRow("refresh, fifth card, short window")
            << small << tasks << qint64(0) << "refresh4" << QString() << 1;
        const Costume& firstItem = costumes.front();
        const Costume& lastItem = costumes.back();
        QTest::newRow("buy the first item")
            << full << shop << qint64(firstItem.price) << QString() << labelOf(firstItem) << 1;
        QTest::newRow("buy the last item, short window")
            << small << shop << qint64(lastItem.price) << QString() << labelOf(lastItem) << 1;
        QTest::newRow("last item unaffordable, short window")
            << small << shop << qint64(lastItem.price - 1) << QString() << labelOf(lastItem) << 0;
    }

    void focusStaysOnThePressedControl() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        QFETCH(qint64, coins);
        QFETCH(QString, control);
        QFETCH(QString, item);
        QFETCH(int, opened);
        GameHarness game(size);
        Data::coins = coins;
        QCOMPARE(game.follow(path), QString());
        if (!item.isEmpty()) {
            const QAbstractButton* band = game.button(item);
            QVERIFY2(band, qPrintable(item));
            control = band->objectName();
            QVERIFY2(!control.isEmpty(), qPrintable(item + " has no object name"));
        }
        QVERIFY2(tabToObject(control), qPrintable(focusedObject()));
        QVERIFY(wholeOnScreen(QApplication::focusWidget()));
        const std::size_t depth = game.navigator().depth();
        QWidget* page = game.page();
        QVERIFY(key(Qt::Key_Space));
        QCOMPARE(game.navigator().depth(), depth + std::size_t(opened));
        QCOMPARE(game.page() != page, opened == 1);
        QCOMPARE(focusedObject(), control);
        QVERIFY(game.page()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(wholeOnScreen(QApplication::focusWidget()));
    }

    // The control pressed stays alive, hidden, for screen readers that are behind; pressed
    // again through its accessible action, it runs nothing: the standard back control of a
    // closed FAQ closes no second screen, a task's Complete pays no second reward.
    void aKeptControlPressedAgainDoesNothing_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("control");
        QTest::newRow("standard back") << QStringList{"Login", "FAQ"} << QString("Back");
        QTest::newRow("complete") << QStringList{"Login", "Tasks"} << QString("Complete");
    }

    void aKeptControlPressedAgainDoesNothing() {
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        QVERIFY2(tabTo(control), qPrintable(focusedName()));
        QPointer<QWidget> pressed = QApplication::focusWidget();
        QVERIFY(key(Qt::Key_Space));
        QTest::qWait(400); // until the page it was on has gone
        const std::int64_t coins = Data::coins;
        const std::size_t depth = game.navigator().depth();
        QVERIFY(pressed);
        QVERIFY(!game.page()->isAncestorOf(pressed));
        QAccessibleInterface* stale = QAccessible::queryAccessibleInterface(pressed);
        QVERIFY(stale && stale->actionInterface());
        stale->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(400); // the action clicks as an animated click does, a moment later
        QCOMPARE(Data::coins, coins);
        QCOMPARE(game.navigator().depth(), depth);
    }

    // A click on a page's background gives the page itself the focus; the move that follows
    // does not keep the whole page as if it were a control: it leaves as any page does.
    void aFocusedPageIsNotKeptAsAControl() {
        GameHarness game;
        QCOMPARE(game.follow({"Login", "Tasks"}), QString());
        QPointer<QWidget> page = game.page();
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, page->height() - 4));
        QCOMPARE(QApplication::focusWidget(), page.data());
        QVERIFY(key(Qt::Key_Escape));
        QVERIFY(game.top<AnimalPage>());
        const auto* kept = game.navigator().findChild<QWidget*>("keptFocus");
        QVERIFY(kept);
        QVERIFY(!page || !kept->isAncestorOf(page));
    }

    // A move to a screen of another kind opens it on its first control, not on a control
    // that happens to share a name with the one pressed.
    void anotherKindOfScreenStartsOnItsFirstControl() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        QVERIFY2(tabTo("Back"), qPrintable(focusedName()));
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(game.top<AnimalPage>());
        QCOMPARE(focusedName(), QString("Tasks"));
    }

    // Escape does what the back arrow does on the screens that have their own arrow.
    void escapeFollowsTheArrow_data() {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"};
        QTest::newRow("shop") << QStringList{"Login", "Shop"};
    }

    void escapeFollowsTheArrow() {
        QFETCH(QStringList, path);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        const std::size_t depth = game.navigator().depth();
        QVERIFY(key(Qt::Key_Escape));
        QVERIFY(game.top<AnimalPage>());
        QCOMPARE(game.navigator().depth(), depth + 1); // a fresh pet screen, nothing closed
    }

    // Every press that changes something is answered on the next screen: a short note seen,
    // and a fuller sentence screen readers hear; a refused purchase is answered by nothing.
    void pressesAreAcknowledged_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<qint64>("coins");
        QTest::addColumn<qint64>("happiness");
        QTest::addColumn<bool>("topHatOwned");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("shown"); // regular expressions; empty for no answer
        QTest::addColumn<QString>("heard");
        const QStringList tasks{"Login", "Tasks"};
        const QStringList shop{"Login", "Shop"};
        QTest::newRow("complete") << tasks << qint64(0) << qint64(30) << false << "Complete"
                                  << QStringLiteral("^\\+(1\\d) coins \u00B7 \\+\\1 happiness$")
                                  << "^\\+(1\\d) coins, \\+\\1 happiness\\. New task: .+, 1\\d "
                                     "coins$";
        // Happiness is stored capped at 100: the note says what was added, not the reward.
        QTest::newRow("complete near the cap")
            << tasks << qint64(0) << qint64(97) << false << "Complete"
            << QStringLiteral("^\\+1\\d coins \u00B7 \\+3 happiness$")
            << "^\\+1\\d coins, \\+3 happiness\\. New task: .+, 1\\d coins$";
        QTest::newRow("complete at the cap")
            << tasks << qint64(0) << qint64(100) << false << "Complete"
            << QStringLiteral("^\\+1\\d coins \u00B7 happiness is full$")
            << "^\\+1\\d coins, happiness is full\\. New task: .+, 1\\d coins$";
        QTest::newRow("refresh") << tasks << qint64(0) << qint64(30) << false << "Refresh"
                                 << "^New task$"
                                 << "^New task: .+, 1\\d coins$";
        const Costume& hat = costumeOf(ShopItem::topHat);
        const QString name = QRegularExpression::escape(hat.name);
        QTest::newRow("buy") << shop << qint64(hat.price) << qint64(30) << false << labelOf(hat)
                             << QString("^%1 bought: Patches wears it$").arg(name)
                             << QString("^%1 bought for %2 coins\\. Patches is wearing it\\. "
                                        "Coins: 0$")
                                    .arg(name)
                                    .arg(hat.price);
        QTest::newRow("wear again")
            << shop << qint64(0) << qint64(30) << true << labelOf(hat)
            << QString("^Patches wears the %1 again$").arg(name)
            << QString("^Patches is wearing the %1 again\\. Coins: 0$").arg(name);
        QTest::newRow("refused") << shop << qint64(hat.price - 1) << qint64(30) << false
                                 << labelOf(hat) << ""
                                 << "";
        QTest::newRow("pet") << QStringList{"Login"} << qint64(7) << qint64(30) << false << "Tasks"
                             << ""
                             << "";
    }

    void pressesAreAcknowledged() {
        QFETCH(QStringList, path);
        QFETCH(qint64, coins);
        QFETCH(qint64, happiness);
        QFETCH(bool, topHatOwned);
        QFETCH(QString, press);
        QFETCH(QString, shown);
        QFETCH(QString, heard);
        GameHarness game;
        Data::coins = coins;
        Data::happiness = happiness;
        Data::topHatPurchased = topHatOwned;
        QCOMPARE(game.follow(path), QString());
        QWidget* before = game.page();
        QVERIFY(game.press(press));
        const ui::Acknowledgement* note = game.page()->findChild<ui::Acknowledgement*>();
        if (heard.isEmpty()) {
            // No note; a task screen has no summary, a refused purchase opens nothing.
            QVERIFY(!note || note->text().isEmpty());
            if (press == labelOf(costumeOf(ShopItem::topHat)))
                QCOMPARE(game.page(), before);
            return;
        }
        QVERIFY(note);
        QVERIFY2(QRegularExpression(shown).match(note->text()).hasMatch(),
                 qPrintable(note->text()));
        QVERIFY2(QRegularExpression(heard).match(note->announced()).hasMatch(),
                 qPrintable(note->announced()));
    }

    // The pet screen is heard in full as it opens: mood, coins and happiness as a number.
    void petScreenIsSummarised() {
        GameHarness game;
        Data::coins = 42;
        QVERIFY(game.press("Login"));
        QVERIFY(!game.page()->findChild<ui::Acknowledgement*>()); // heard, not seen
        const QStringList announced = game.navigator().announcer()->announced();
        QVERIFY(!announced.isEmpty());
        QVERIFY2(QRegularExpression(
                     QString("^Patches\\. %1 Coins: 42\\. Happiness: 30 out of 100\\.$")
                         .arg(QRegularExpression::escape(AnimalImage::descriptionOf(Mood::sad))))
                     .match(announced.last())
                     .hasMatch(),
                 qPrintable(announced.last()));
    }

    // The order Tab visits a screen's controls in, from the control it opens on.
    void tabOrderFollowsTheScreen_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("login") << QStringList{}
                               << QStringList{"Email Address", "Password", "Don't have an account?",
                                              "Login"};
        // After its controls, the pet screen's mood (sad at the start), coins and happiness, to
        // be read there.
        const QString mood = AnimalImage::descriptionOf(Mood::sad);
        const QStringList pet{"Tasks", "Shop", mood, "Coins: 0", "Happiness", "Back", "FAQ"};
        QTest::newRow("pet") << QStringList{"Login"} << pet;
        // One band per costume row, in table order, then the title bar's arrow.
        QStringList shop;
        for (const Costume& costume : costumes)
            shop << labelOf(costume);
        QTest::newRow("shop") << QStringList{"Login", "Shop"} << (shop << "Back");
        // The FAQ's heading, questions and answers, in reading order.
        QTest::newRow("faq") << QStringList{"Login", "FAQ"}
                             << QStringList{
                                    "FAQs",
                                    "How does this app work?",
                                    "This app works by allowing you to complete selfcare "
                                    "tasks that allow you to keep your 'pet' happy. With "
                                    "these points ,you also have the ability to buy "
                                    "costume items for your pet that allow you to "
                                    "customize the way your pet looks to your  heart's "
                                    "content. Enjoy! ",
                                    "Who are we?",
                                    "Our names are: Wren Ashdown, Tobias Fell, Mira Quillon",
                                    "Course: GAME 1010",
                                    "Back"};
    }

    void tabOrderFollowsTheScreen() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, order);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        QStringList visited{focusedName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QVERIFY(key(Qt::Key_Tab));
            visited << focusedName();
        }
        QCOMPARE(visited, order);
        QVERIFY(key(Qt::Key_Tab));
        QCOMPARE(focusedName(), order.first()); // and round again
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
