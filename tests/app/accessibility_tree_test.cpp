// What a screen reader finds on every screen: the accessibility tree from the game window
// down, as QAccessible hands it out. Every control a player can reach must say what it is
// (a role) and what it is called (a name), and no description may repeat the name; every
// picture must have a name. The page that has the focus when a screen opens says which screen
// it is, as a named layered pane, which screen readers say as the focus enters it; cards and
// boxes are groups, headings are headings.
#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/widgets/happiness_meter.h"
#include "tests/support/game_harness.h"
#include "ui/widgets/card.h"
#include "ui/widgets/framed_box.h"
#include "ui/widgets/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

extern "C" int fernquill_entry();

namespace {

bool isInteractive(const QAccessibleInterface* node) {
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
        return true;
    default:
        return node->state().focusable;
    }
}

bool isPicture(const QAccessibleInterface* node) {
    return node->role() == QAccessible::Graphic ||
           dynamic_cast<const ui::Picture*>(node->object()) != nullptr;
}

QString describe(const QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QStringLiteral("%1 \"%2\" (role %3, %4)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : "?",
             object ? object->objectName() : QString())
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name).isEmpty() ? "no name" : "named");
}

struct Walk {
    QStringList faults;
    QStringList names; // of every interactive control and picture, in tree order
    QStringList headings;
    QStringList graphics; // names of the nodes presented as pictures
    int groups = 0;       // cards and framed boxes presented as groups
    int nodes = 0;
};

void walk(QAccessibleInterface* node, Walk& out) {
    if (node == nullptr || !node->isValid())
        return;
    ++out.nodes;
    if (!node->state().invisible) {
        const QString name = node->text(QAccessible::Name).trimmed();
        const bool interactive = isInteractive(node);
        const bool picture = isPicture(node);
        // A focusable page may be a plain client area; a control without children may not.
        const bool roleless = node->role() == QAccessible::NoRole ||
                              (node->role() == QAccessible::Client && node->childCount() == 0);
        if (interactive && (roleless || name.isEmpty()))
            out.faults << "control without a role or name: " + describe(node);
        if (picture && name.isEmpty())
            out.faults << "picture without a name: " + describe(node);
        if (!name.isEmpty() && node->text(QAccessible::Description).trimmed() == name)
            out.faults << "description repeats the name: " + describe(node);
        const QObject* object = node->object();
        if (dynamic_cast<const ui::Card*>(object) || dynamic_cast<const ui::FramedBox*>(object)) {
            if (node->role() == QAccessible::Grouping)
                ++out.groups;
            else
                out.faults << "card or box that is no group: " + describe(node);
        }
        if (interactive || picture)
            out.names << name;
        if (node->role() == QAccessible::Heading)
            out.headings << name;
        if (node->role() == QAccessible::Graphic)
            out.graphics << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out);
}

} // namespace

class AccessibilityTreeTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlAndPictureIsNamed_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("mustFind");
        QTest::newRow("login") << QStringList{}
                               << QStringList{"Fernquill", "Email Address", "Password",
                                              "Don't have an account?", "Login"};
        QTest::newRow("sign-up") << QStringList{"Don't have an account?"}
                                 << QStringList{"Back", "Name", "Email Address", "Password",
                                                "Sign Up"};
        QTest::newRow("pet") << QStringList{"Login"}
                             << QStringList{"Back", "FAQ", "Tasks", "Shop", "Patches the fox, sad"};
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"}
                               << QStringList{"Back", "Complete", "Refresh"};
        // The arrow and each costume row's band.
        QStringList shop{"Back"};
        for (const Costume& costume : costumes)
            shop << labelOf(costume.item);
        QTest::newRow("shop") << QStringList{"Login", "Shop"} << shop;
        QTest::newRow("faq") << QStringList{"Login", "FAQ"} << QStringList{"Back", "Fernquill"};
    }

    void everyControlAndPictureIsNamed() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, mustFind);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());

        Walk tree;
        walk(QAccessible::queryAccessibleInterface(&game.window()), tree);
        QVERIFY2(tree.nodes > 5, "the window has no accessibility tree");
        QVERIFY2(tree.faults.isEmpty(), qPrintable(tree.faults.join('\n')));
        for (const QString& name : mustFind)
            QVERIFY2(tree.names.contains(name),
                     qPrintable(name + " not among: " + tree.names.join(", ")));
    }

    // A screen opens with the focus on its first control, in a page whose name says which
    // screen it is, a layered pane that screen readers name as the focus enters it; the
    // window's accessible name says it too (a screen reader's title command), while the
    // visible title stays the game's.
    void pageNamesItsScreen_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QAccessible::Role>("role");
        // The first page opens with the window, whose name says the screen already.
        QTest::newRow("login at launch") << QStringList{} << "Login"
                                         << "Email Address" << QAccessible::Client;
        QTest::newRow("login again") << QStringList{"Don't have an account?", "Back"} << "Login"
                                     << "Email Address" << QAccessible::LayeredPane;
        QTest::newRow("sign-up") << QStringList{"Don't have an account?"} << "Sign up"
                                 << "Name" << QAccessible::LayeredPane;
        QTest::newRow("pet") << QStringList{"Login"} << "Patches"
                             << "Tasks" << QAccessible::LayeredPane;
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"} << "Tasks"
                               << "Complete" << QAccessible::LayeredPane;
        QTest::newRow("shop") << QStringList{"Login", "Shop"} << "Shop"
                              << labelOf(costumes.front().item) << QAccessible::LayeredPane;
        QTest::newRow("faq") << QStringList{"Login", "FAQ"} << "FAQ"
                             << "FAQs" << QAccessible::LayeredPane;
    }

    void pageNamesItsScreen() {
        QFETCH(QStringList, path);
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QAccessible::Role, role);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && game.page()->isAncestorOf(focused));
        QCOMPARE(focused->accessibleName(), first);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(game.page());
        QVERIFY(page);
        QCOMPARE(page->text(QAccessible::Name), name);
        QCOMPARE(page->role(), role);
        QCOMPARE(game.window().accessibleName(), name + " - " + game.window().windowTitle());
    }

    // A press answered by a fresh screen of the same kind enters no new screen: its page is
    // a plain client area, which screen readers pass over, so the name is not said again.
    void freshScreenOfTheSameKindIsNoArrival_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("name");
        QTest::newRow("complete") << QStringList{"Login", "Tasks"} << "Complete"
                                  << "Tasks";
        QTest::newRow("refresh") << QStringList{"Login", "Tasks"} << "Refresh"
                                 << "Tasks";
        QTest::newRow("buy") << QStringList{"Login", "Shop"} << labelOf(ShopItem::topHat) << "Shop";
    }

    void freshScreenOfTheSameKindIsNoArrival() {
        QFETCH(QStringList, path);
        QFETCH(QString, press);
        QFETCH(QString, name);
        GameHarness game;
        Data::coins = costumeOf(ShopItem::topHat).price;
        QCOMPARE(game.follow(path), QString());
        QWidget* before = game.page();
        QVERIFY(game.press(press));
        QVERIFY(game.page() != before);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(game.page());
        QVERIFY(page);
        QCOMPARE(page->text(QAccessible::Name), name);
        QCOMPARE(page->role(), QAccessible::Client);
    }

    // A review of the screen reads the happiness meter's line as its text: its name and value
    // in words, the value being the happiness the model holds, also below 0 where the meter
    // shows no slot.
    void meterLineSaysItsNameAndValue_data() {
        QTest::addColumn<qint64>("happiness");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("start") << qint64(30) << qint64(30) << "Happiness: 30 out of 100";
        QTest::newRow("full") << qint64(100) << qint64(100) << "Happiness: 100 out of 100";
        QTest::newRow("empty") << qint64(0) << qint64(0) << "Happiness: 0 out of 100";
        QTest::newRow("below empty") << qint64(-7) << qint64(-7) << "Happiness: -7 out of 100";
    }

    void meterLineSaysItsNameAndValue() {
        QFETCH(qint64, happiness);
        QFETCH(qint64, value);
        QFETCH(QString, line);
        GameHarness game;
        Data::happiness = happiness;
        QVERIFY(game.press("Login"));
        auto* meter = game.page()->findChild<HappinessMeter*>();
        QVERIFY(meter);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(meter);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::ProgressBar);
        QCOMPARE(node->text(QAccessible::Name), QString("Happiness"));
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), line);
        QVERIFY(node->valueInterface());
        QCOMPARE(node->valueInterface()->currentValue().toLongLong(), value);
        QCOMPARE(node->valueInterface()->minimumValue().toLongLong(), 0);
        QCOMPARE(node->valueInterface()->maximumValue().toLongLong(), 100);
        QCOMPARE(node->text(QAccessible::Description), QString::number(value) + " out of 100");
        // Each character lies on the meter, where a review finds the line.
        const QRect on(meter->mapToGlobal(QPoint(0, 0)), meter->size());
        QVERIFY(on.contains(text->characterRect(0)));
    }

    // The host makes the engine's view before the window it goes into; the first page's first
    // control still has the focus when that window opens.
    void firstPageHasTheFocusInAWindowMadeLater() {
        auto* view = new QWidget;
        ui::Engine engine(view);
        fernquill_entry();
        QWidget window;
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(480, 672);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(QApplication::focusWidget());
        QVERIFY(engine.navigator()->topPage()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Email Address"));
        QCOMPARE(engine.navigator()->topPage()->accessibleName(), QString("Login"));
    }

    // Each task button tells which task it acts on and what it pays; the standard back and
    // the arrows tell where they lead, the FAQ button what it opens.
    void controlsAreDescribed_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("complete") << QStringList{"Login", "Tasks"} << "complete2"
                                  << "Complete"
                                  << "Go for a walk, 14 coins";
        QTest::newRow("refresh") << QStringList{"Login", "Tasks"} << "refresh2"
                                 << "Refresh"
                                 << "Go for a walk, 14 coins";
        QTest::newRow("task arrow") << QStringList{"Login", "Tasks"} << "leadingControl"
                                    << "Back"
                                    << "Back to Patches";
        QTest::newRow("shop arrow") << QStringList{"Login", "Shop"} << "leadingControl"
                                    << "Back"
                                    << "Back to Patches";
        QTest::newRow("pet back") << QStringList{"Login"} << "leadingControl"
                                  << "Back"
                                  << "Back to Login";
        QTest::newRow("faq back") << QStringList{"Login", "FAQ"} << "leadingControl"
                                  << "Back"
                                  << "Back to Patches";
        QTest::newRow("sign-up back") << QStringList{"Don't have an account?"} << "leadingControl"
                                      << "Back"
                                      << "Back to Login";
        QTest::newRow("faq") << QStringList{"Login"} << "iconButton"
                             << "FAQ"
                             << "Frequently asked questions";
    }

    void controlsAreDescribed() {
        QFETCH(QStringList, path);
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QFETCH(QString, description);
        GameHarness game;
        taskManager().tasks[2] = std::make_shared<const Task>(2, 14, "Go for a walk");
        QCOMPARE(game.follow(path), QString());
        auto* control = game.page()->findChild<QWidget*>(objectName);
        QVERIFY(control);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
    }

    // Every task button is told apart from the other nine by its description.
    void taskButtonsAreToldApart() {
        GameHarness game;
        const std::pair<const char*, std::int64_t> board[] = {{"Go for a walk", 14},
                                                              {"Drink 2 Glasses of water", 10},
                                                              {"Meditate for 10 minutes", 19},
                                                              {"Eat a healthy snack", 12},
                                                              {"Clean your room", 17}};
        for (std::size_t slot = 0; slot < 5; ++slot)
            taskManager().tasks[slot] = std::make_shared<const Task>(
                std::int64_t(slot), board[slot].second, board[slot].first);
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        const QStringList expected = {"Go for a walk, 14 coins",
                                      "Drink 2 Glasses of water, 10 coins",
                                      "Meditate for 10 minutes, 19 coins",
                                      "Eat a healthy snack, 12 coins", "Clean your room, 17 coins"};
        for (int slot = 0; slot < 5; ++slot)
            for (const char* button : {"complete", "refresh"}) {
                auto* control =
                    game.page()->findChild<QWidget*>(QString(button) + QString::number(slot));
                QVERIFY(control);
                QCOMPARE(
                    QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
                    expected[slot]);
            }
    }

    // Cards and framed boxes are groups; headings are headings; the logo is a named picture
    // wherever it shows.
    void rolesFollowWhatThingsAre_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("graphics");
        QTest::newRow("login") << QStringList{} << 0 << QStringList{"Login Information"}
                               << QStringList{"Fernquill"};
        QTest::newRow("sign-up") << QStringList{"Don't have an account?"} << 0
                                 << QStringList{"Sign Up"} << QStringList{};
        QTest::newRow("pet") << QStringList{"Login"} << 4 << QStringList{}
                             << QStringList{"Patches the fox, sad"};
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"} << 5 << QStringList{}
                               << QStringList{};
        QTest::newRow("faq") << QStringList{"Login", "FAQ"} << 0
                             << QStringList{"FAQs", "How does this app work?", "Who are we?"}
                             << QStringList{"Fernquill"};
    }

    void rolesFollowWhatThingsAre() {
        QFETCH(QStringList, path);
        QFETCH(int, groups);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, graphics);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        Walk tree;
        walk(QAccessible::queryAccessibleInterface(&game.window()), tree);
        QVERIFY2(tree.faults.isEmpty(), qPrintable(tree.faults.join('\n')));
        QCOMPARE(tree.groups, groups);
        QCOMPARE(tree.headings, headings);
        QCOMPARE(tree.graphics, graphics);
    }

    // What a screen reader reads of a screen, leaf by leaf, says each thing once: a label
    // whose words a control beside it carries is not read again.
    void nothingIsReadTwice_data() {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("login") << QStringList{};
        QTest::newRow("pet") << QStringList{"Login"};
        QTest::newRow("shop") << QStringList{"Login", "Shop"};
        QTest::newRow("faq") << QStringList{"Login", "FAQ"};
    }

    void nothingIsReadTwice() {
        QFETCH(QStringList, path);
        GameHarness game;
        QCOMPARE(game.follow(path), QString());
        QStringList read;
        const std::function<void(QAccessibleInterface*)> leaves = [&](QAccessibleInterface* node) {
            if (node == nullptr || !node->isValid() || node->state().invisible)
                return;
            if (node->childCount() == 0) {
                const QString name = node->text(QAccessible::Name).trimmed();
                if (!name.isEmpty())
                    read << name + " | " + node->text(QAccessible::Description).trimmed();
            }
            for (int i = 0; i < node->childCount(); ++i)
                leaves(node->child(i));
        };
        leaves(QAccessible::queryAccessibleInterface(game.page()));
        QStringList twice;
        for (const QString& words : read)
            if (read.count(words) > 1 && !twice.contains(words))
                twice << words;
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join('\n')));
    }

    void picturesAreGraphics() {
        ui::Picture picture("assets/images/logo.png", QSize(10, 10), "Logo");
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Graphic);
        QCOMPARE(node->text(QAccessible::Name), QString("Logo"));
    }
};

QTEST_MAIN(AccessibilityTreeTest)
#include "accessibility_tree_test.moc"
