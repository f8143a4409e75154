/*
 * Drives the app as a player would, by pressing labelled controls, clicking, typing and sending
 * keys, then checks the stack of screens, the widgets on the top page, the pixels they draw and
 * the shared state in Data. Each test builds its own GameHarness and works on game.page(), which
 * is a different widget after a press that changes the screen. A screen reads Data when it is
 * built, so the tests set coins, happiness and worn items before the press that opens the screen
 * under test. Time-dependent tests put a SimClock in place first, and pixel tests rely on
 * decorations being held still. The helpers at the top turn a page into plain values (label texts,
 * slot counts, input fields) that can be compared.
 */
#include "app/model/TaskManager.h"
#include "app/model/animal_image.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "app/screens/login_page.h"
#include "app/screens/questions_page.h"
#include "app/screens/shop_page.h"
#include "app/screens/sign_up.h"
#include "app/screens/task_page.h"
#include "app/widgets/happiness_meter.h"
#include "app/widgets/shelf.h"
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
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The pet picture plain with item worn: the item's suffix, from its costume row, before ".png".
QString wearing(QString plain, ShopItem item) {
    // The insert position is counted back from the end, four characters for ".png", so plain must
    // end in exactly that extension. The suffix comes from the same costume table the app uses, so
    // a renamed picture needs no change here.
    return plain.insert(plain.size() - qsizetype(qstrlen(".png")), costumeOf(item).foxSuffix);
}

// The kinds of the open screens from the bottom up: index 0 is the root, so the last entry is the
// screen the player sees.
QStringList stack(const ui::Navigator& navigator) {
    QStringList kinds;
    for (std::size_t i = 0; i < navigator.depth(); ++i)
        kinds << GameHarness::kindOf(navigator.at(i));
    return kinds;
}

// The search goes through the whole page, nested widgets included, and skips labels without text.
// The order is that of the widget tree, so two lists compare equal only if the same texts stand in
// the same order.
QStringList labelTexts(QWidget* page) {
    QStringList texts;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// The pet screen's happiness meter.
HappinessMeter* meterOf(QWidget* page) {
    // Null on a page without a meter, so callers check the result before using it.
    return page->findChild<HappinessMeter*>();
}

// How many slots of the meter show filled, in its colour, as it shows: the runs of that colour
// across its middle.
qsizetype filledSlots(HappinessMeter* meter) {
    // grab() paints the meter afresh into an image, so this counts what is drawn and not what the
    // meter reports through litSlots(). It also sends the meter a paint event, which matters to a
    // test that counts paints.
    const QImage image = meter->grab().toImage();
    const QColor fill = meter->palette().color(QPalette::Highlight);
    // The three channel differences are summed and must stay under 24, so a pixel a little off the
    // pure highlight colour still counts. For example, differences of 5, 5 and 5 make 15 and pass,
    // while 10, 10 and 10 make 30 and fail.
    const auto near = [&fill](QColor c) {
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                   std::abs(c.blue() - fill.blue()) <
               24;
    };
    // Signed to match the sizes of Qt's containers and strings, which the callers compare it with.
    qsizetype runs = 0;
    bool inRun = false;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const bool filled = near(image.pixelColor(x, y));
        // Adds one only on the first column of a run. Columns lit, lit, dark, lit give 1, 0, 0, 1,
        // so two slots. Neighbouring slots must have a gap between them, or they would count as
        // one.
        runs += filled && !inRun;
        inRun = filled;
    }
    return runs;
}

// Counts the paint events a widget gets while it lives.
class PaintCounter : public QObject {
public:
    // The counter keeps a reference to the caller's int and a pointer to the widget, so both must
    // outlive it. The destructor uses the widget to take the filter off again.
    PaintCounter(QWidget* widget, int& paints) : widget_(widget), paints_(paints) {
        widget->installEventFilter(this);
    }
    ~PaintCounter() override { widget_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The comparison adds 0 or 1. The event is then passed on to the base class, which does
        // not consume it, so the widget still paints as usual.
        paints_ += watched == widget_ && event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* widget_;
    int& paints_;
};

// Callers pick fields by position, so their order on the page matters: on the login page 0 is the
// address and 1 the password, on the sign-up page 0 is the name and 2 the password.
QList<QLineEdit*> fields(QWidget* page) {
    return page->findChildren<QLineEdit*>();
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data
// supplies the rows for the test of the same name. Several tests count on a new harness starting
// at happiness 30 with 0 coins.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The root screen has no title bar, so there is no "Back" to find and the press reports
    // failure. Launching alone must not create the task manager either.
    void launchShowsOnlyTheLoginScreen() {
        GameHarness game;
        QCOMPARE(stack(game.navigator()), QStringList{"login"});
        QVERIFY(!game.page()->findChild<ui::TitleBar*>());
        QVERIFY(!game.press("Back"));
        QVERIFY(!taskManagerExists());
    }

    // Each row gives the labels to press from the login screen and the stack expected afterwards,
    // from the bottom up. The rows also feed onlyTheTopScreenMoves, so a new row here is tested
    // there too.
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
        // The task and shop arrows do not close their screen: they put a new pet screen on top, so
        // the stack grows. Compare the FAQ row further down, where the same label "Back" takes the
        // top screen off.
        QTest::newRow("task back arrow")
            << L{"Login", "Tasks", "Back"} << L{"login", "pet", "tasks", "pet"};
        QTest::newRow("shop back arrow")
            << L{"Login", "Shop", "Back"} << L{"login", "pet", "shop", "pet"};
        // Complete and Refresh show the changed board by opening a second task screen above the
        // first, which is why "tasks" appears twice.
        QTest::newRow("complete") << L{"Login", "Tasks", "Complete"}
                                  << L{"login", "pet", "tasks", "tasks"};
        QTest::newRow("refresh") << L{"Login", "Tasks", "Refresh"}
                                 << L{"login", "pet", "tasks", "tasks"};
        QTest::newRow("standard back") << L{"Login", "FAQ", "Back"} << L{"login", "pet"};
        QTest::newRow("back to root") << L{"Login", "Back"} << L{"login"};
        // With 0 coins the tap on the top hat is refused, so no new shop screen is added.
        QTest::newRow("unaffordable")
            << L{"Login", "Shop", labelOf(ShopItem::topHat)} << L{"login", "pet", "shop"};
    }

    // follow() gives an empty string when the presses all went through, so a failing row reports a
    // text here before the stack is compared.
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
        // Switched on before the presses, so the screens they open are built with motion allowed.
        ui::ShownMotion::setEnabled(true);
        QCOMPARE(game.follow(presses), QString());
        // A page dropped with deleteLater stays a child of the navigator until its deferred delete
        // event is handled. Sending those events now keeps dying pages out of the count below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only direct children named "page" are counted. However deep the stack is, the expected
        // number is 1, since a covered screen keeps no widgets.
        QCOMPARE(game.navigator().findChildren<QWidget*>("page", Qt::FindDirectChildrenOnly).size(),
                 1);
        for (ui::ShownMotion* motion : game.window().findChildren<ui::ShownMotion*>()) {
            // A motion may have no animation yet, and a stopped one may belong to anything. Only
            // running ones have to sit under the top page.
            if (!motion->animation() || motion->animation()->state() != QAbstractAnimation::Running)
                continue;
            const auto* owner = qobject_cast<QWidget*>(motion->parent());
            QVERIFY2(owner && game.page()->isAncestorOf(owner),
                     "a decoration runs outside the top page");
        }
        // The switch is static and outlives this harness. Tests that count filled slots right
        // after a press need it off, since a moving meter would still be filling.
        ui::ShownMotion::setEnabled(false);
    }

    void everyPetScreenRunsItsOwnTimer() {
        // Built before the harness, so simulated time is already in place when the first pet
        // screen starts its timer. Being declared first, it is also destroyed last.
        SimClock clock;
        GameHarness game;
        auto& scheduler = ui::TimerScheduler::instance();
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        QVERIFY(game.press("Back"));
        // The stack is login, pet, tasks, pet. Both pet screens hold a timer, the covered one
        // included, hence two entries in the scheduler.
        QCOMPARE(game.navigator().depth(), 4u);
        QCOMPARE(scheduler.size(), 2u);

        // Nothing until a whole period has passed, then one step from each pet screen.
        constexpr std::chrono::microseconds justShort{1};
        // One microsecond short of the period, nothing may have changed yet. This catches a timer
        // that fires at once or rounds its period down.
        clock.advance(Data::decayPeriod - justShort);
        QCOMPARE(Data::happiness, 30);
        // The missing microsecond completes the period for both timers. Each takes off 2, so 30
        // becomes 26.
        clock.advance(justShort);
        QCOMPARE(Data::happiness, 26); // two screens, two steps

        // The standard back control closes the top pet screen and stops only its timer.
        QVERIFY(game.press("Back"));
        // One timer is left, that of the pet screen under the task screen, so a period now costs 2
        // and not 4: 26 becomes 24.
        QCOMPARE(scheduler.size(), 1u);
        clock.advance(Data::decayPeriod);
        QCOMPARE(Data::happiness, 24);
        // One long jump has to deliver all ten periods it spans, and not just a single step: 24 -
        // 10 * 2 = 4.
        clock.advance(Data::decayPeriod * 10);
        QCOMPARE(Data::happiness, 4);
    }

    // A timer step changes the stored happiness but not the open pet screen, which keeps the
    // values it was built with until a new one is opened.
    void aTickRedrawsNothing() {
        SimClock clock;
        GameHarness game;
        QVERIFY(game.press("Login"));
        const QStringList before = labelTexts(game.page());
        QVERIFY(meterOf(game.page()));
        QCOMPARE(meterOf(game.page())->value(), 30);
        QCOMPARE(filledSlots(meterOf(game.page())), 6);
        // Three steps of 2 take the stored 30 down to 24, while labels, meter value and drawn
        // slots must all stay at the old state.
        clock.advance(Data::decayPeriod * 3);
        QCOMPARE(Data::happiness, 24);
        QCOMPARE(labelTexts(game.page()), before);
        QCOMPARE(meterOf(game.page())->value(), 30);
        QCOMPARE(filledSlots(meterOf(game.page())), 6);
        // Tasks and its back arrow open a new pet screen, which reads the present 24. At five
        // points a slot, rounded up, 24 fills 5 slots where 30 filled 6, so the drawing differs as
        // well as the number.
        QVERIFY(game.press("Tasks"));
        QVERIFY(game.press("Back"));
        QVERIFY(meterOf(game.page()));
        QCOMPARE(meterOf(game.page())->value(), 24);
        QCOMPARE(filledSlots(meterOf(game.page())), 5);
    }

    // The bar column holds one mark for each slot expected to be lit, and only its length is used.
    // A slot stands for five points and lights as soon as its first point is reached: 1 and 5 both
    // give one slot, 6 gives two, 100 gives twenty. At 0 and below none is lit.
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
        // Set before Login, because the pet screen reads both values while it is being built.
        Data::happiness = happiness;
        Data::coins = 321;
        QVERIFY(game.press("Login"));
        const QStringList texts = labelTexts(game.page());
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        // The meter's own text is only the caption. The number is carried by the slots and by the
        // accessible value.
        QCOMPARE(meter->text(), QString("Happiness: "));
        QCOMPARE(filledSlots(meter), bar.size()); // one slot for each mark
        QVERIFY(texts.contains("Coins: 321"));
        QVERIFY(texts.contains("Patches"));
        QCOMPARE(QString::fromStdString(game.top<AnimalPage>()->view().imagePath), picture);
    }

    // The meter's empty slots stand out from their card (3:1), so its length shows at any
    // value: the last slot is empty at every happiness below 96.
    void theMetersEmptySlotsStandOutFromTheCard_data() {
        // 95 is the tightest case: 95 / 5 = 19 lit slots leave just the twentieth empty, and one
        // more point would light it.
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
        // Walks in from the right edge to the first column that differs from the card's colour,
        // which is the outer edge of the last slot. The card colour is sampled in the top right
        // corner, so the meter must draw nothing there.
        int right = image.width() - 1;
        const auto columnDrawn = [&image, card](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != card)
                    return true;
            return false;
        };
        while (right > 0 && !columnDrawn(right))
            --right;
        // Guards the search itself. If no slot were drawn, the walk would end at 0 or on the
        // caption at the left, and the contrast below would be measured on the wrong thing.
        QVERIFY(right > image.width() / 4);
        // Takes the darkest pixel of the last six columns, so an outlined slot is judged by its
        // outline and not by a pale inside or a softened edge.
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
        // One value for each mood. The screen takes its mood when built, so each round sets the
        // value, logs in for a new pet screen and goes back to the login screen at the end.
        for (qint64 happiness : {10, 50, 90}) {
            Data::happiness = happiness;
            QVERIFY(game.press("Login"));
            // The name box first, then the description box, then the coin card.
            QList<ui::FramedBox*> boxes;
            QList<ui::Card*> cards;
            // One walk collects both kinds in widget tree order. The picks below depend on it: the
            // last framed box is the description and the first card is the coin card.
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
            // Mapped to the page because a card's own y() is relative to its parent, which need
            // not be the page.
            cardTops << cards.first()->mapTo(game.page(), QPoint()).y();
            QVERIFY(game.press("Back"));
        }
        // removeDuplicates() returns how many entries it took out. With fewer than three different
        // texts, equal heights would prove little.
        QCOMPARE(descriptions.removeDuplicates(), 0); // three moods, three texts
        QCOMPARE(heights, QList<int>(3, heights.first()));
        QCOMPARE(cardTops, QList<int>(3, cardTops.first()));
    }

    // The meter's slots share its card's width: at every width the last slot ends close to the
    // card's inner edge, every slot is as wide as the next, and none is thinner or wider than
    // the bounds the style keeps (maximised, the column's own width bounds the card).
    void meterFillsItsCard_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(260, 672);
        QTest::newRow("default") << QSize(480, 672);
        QTest::newRow("maximised") << QSize(1920, 1080);
    }

    void meterFillsItsCard() {
        QFETCH(QSize, size);
        GameHarness game(size);
        Data::happiness = 100; // every slot lit, in the meter's colour
        QVERIFY(game.press("Login"));
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        auto* card = dynamic_cast<ui::Card*>(meter->parentWidget());
        QVERIFY(card);
        const QImage image = meter->grab().toImage();
        const QColor fill = meter->palette().color(QPalette::Highlight);
        // The same colour tolerance as in filledSlots(), but asked for single pixels, since this
        // test needs the slots' positions and heights and not just their number.
        const auto lit = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                       std::abs(c.blue() - fill.blue()) <
                   24;
        };
        // The slots: the runs of the meter's colour across its middle.
        QList<std::pair<int, int>> runs; // first and last column of each
        const int middle = image.height() / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (!lit(x, middle))
                continue;
            // A lit column starts a new run unless it directly follows the last one. Lit columns
            // 4, 5, 6, 9 and 10 give the pairs 4 to 6 and 9 to 10.
            if (runs.isEmpty() || runs.last().second != x - 1)
                runs.append({x, x});
            else
                runs.last().second = x;
        }
        QCOMPARE(runs.size(), 20);
        // The image is in device pixels; at a fractional scale a slot's may differ by one.
        const qreal ratio = image.devicePixelRatio();
        // Both ends belong to the slot, so 1 is added: columns 4 to 6 are 3 wide. The first slot
        // is the measure the others are held to.
        const int width = runs.first().second - runs.first().first + 1;
        // At a whole device pixel ratio such as 1 or 2 the widths must match exactly. At a ratio
        // such as 1.5 slot edges can fall between device pixels, so a difference of one is let
        // through.
        for (const auto& [first, last] : runs)
            QVERIFY(std::abs(last - first + 1 - width) <= (ratio == int(ratio) ? 0 : 1));
        // The limits are 3 and 24 logical pixels, scaled to device pixels with one pixel of slack
        // on each side. At a ratio of 2 a slot may measure from 5 to 49 columns.
        QVERIFY2(width >= 3 * ratio - 1 && width <= 24 * ratio + 1,
                 qPrintable(QString::number(width)));
        // Adds up the lit pixels in a single column of the first slot, so a slot squashed to a
        // thin line would fail even with the right width.
        int tall = 0; // the first slot's height, down its middle
        for (int y = 0; y < image.height(); ++y)
            tall += lit(runs.first().first + width / 2, y);
        QVERIFY2(tall >= 22 * ratio, qPrintable(QString::number(tall)));
        // Turns the last lit device column into the last logical pixel it touches. With column 399
        // at a ratio of 1.5, 400 / 1.5 is 266.7, rounded up to 267, and minus 1 gives 266.
        const int lastSlotEnd =
            meter->mapTo(card, QPoint(int(std::ceil((runs.last().second + 1) / ratio)) - 1, 0)).x();
        const int innerEdge = card->content()->contentsRect().right();
        QVERIFY2(lastSlotEnd <= innerEdge && innerEdge - lastSlotEnd <= 48,
                 qPrintable(QString("last slot ends at %1, the card's inner edge is at %2")
                                .arg(lastSlotEnd)
                                .arg(innerEdge)));
    }

    // The arrival words say what Patches wears, by the costume table's spoken name, and the
    // happiness the model holds, also below 0; the meter's accessible value says the same
    // number, while it shows no slot below 0.
    void arrivalWordsSayTheWornItemAndTheStoredHappiness_data() {
        QTest::addColumn<std::optional<ShopItem>>("worn");
        QTest::addColumn<qint64>("happiness");
        QTest::newRow("nothing worn") << std::optional<ShopItem>() << qint64(30);
        QTest::newRow("nothing worn, at 0") << std::optional<ShopItem>() << qint64(0);
        QTest::newRow("nothing worn, below 0") << std::optional<ShopItem>() << qint64(-4);
        // Takes its rows from the costume table itself, so an item added there is tested without a
        // change here.
        for (const Costume& costume : costumes)
            QTest::newRow(costume.spokenName)
                << std::optional<ShopItem>(costume.item) << qint64(80);
        QTest::newRow("worn, below 0")
            << std::optional<ShopItem>(costumes.back().item) << qint64(-12);
    }

    void arrivalWordsSayTheWornItemAndTheStoredHappiness() {
        QFETCH(std::optional<ShopItem>, worn);
        QFETCH(qint64, happiness);
        GameHarness game;
        if (worn) {
            // Exactly the item's price, so the purchase leaves nothing and the words can end in
            // "Coins: 0." for dressed and plain rows alike.
            Data::coins = costumeOf(*worn).price;
            QVERIFY(buyOrEquip(*worn));
        }
        // Set last before the login, so the row's number is the one the new pet screen reads.
        Data::happiness = happiness;
        QVERIFY(game.press("Login"));
        const QString name =
            worn ? QString("Patches, wearing the %1. ").arg(costumeOf(*worn).spokenName)
                 : QString("Patches. ");
        const QString summary = game.top<AnimalPage>()->summary();
        QVERIFY2(summary.startsWith(name + "Patches is a "), qPrintable(summary));
        // The stored number is spoken as it is and not limited to the range of the bar: the last
        // row must say "Happiness: -12 out of 100."
        QVERIFY2(summary.endsWith(QString(" Coins: 0. Happiness: %1 out of 100.").arg(happiness)),
                 qPrintable(summary));
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(meter);
        // Screen readers can ask for a value or for text, so the meter has to offer both
        // interfaces before either can be compared.
        QVERIFY(node && node->valueInterface() && node->textInterface());
        QCOMPARE(node->valueInterface()->currentValue().toLongLong(), happiness);
        QCOMPARE(node->textInterface()->text(0, node->textInterface()->characterCount()),
                 QString("Happiness: %1 out of 100").arg(happiness));
        QCOMPARE(node->text(QAccessible::Description), QString("%1 out of 100").arg(happiness));
        // At 0 or below the spoken number still tells values apart, while the drawing is the same
        // for all of them: no slot lit.
        if (happiness <= 0)
            QCOMPARE(filledSlots(meter), 0);
    }

    // Tasks and Shop stand on a shelf of their own right above Patches' picture, however tall
    // the window, so they stay with him rather than float in the sky.
    void tasksAndShopStayWithPatches_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default") << QSize(480, 672);
        QTest::newRow("tall") << QSize(480, 1000);
        QTest::newRow("maximised") << QSize(1920, 1080);
    }

    void tasksAndShopStayWithPatches() {
        QFETCH(QSize, size);
        GameHarness game(size);
        QVERIFY(game.press("Login"));
        auto* shelf = game.page()->findChild<Shelf*>();
        QVERIFY(shelf);
        QStringList onShelf;
        for (QAbstractButton* button : shelf->findChildren<QAbstractButton*>())
            onShelf << button->text();
        // The whole list is compared, so a third button on the shelf or a swapped order fails too.
        QCOMPARE(onShelf, (QStringList{"Tasks", "Shop"}));
        // The next thing down the column is the picture.
        QLayout* column = shelf->parentWidget()->layout();
        QVERIFY(column);
        // Asks the layout itself for the item after the shelf, so a spacer or another widget
        // slipped in between is noticed. itemAt() gives null past the end, which the next check
        // catches.
        QLayoutItem* next = column->itemAt(column->indexOf(shelf) + 1);
        QVERIFY(next && next->widget());
        QWidget* picture = next->widget();
        // Only the first 15 characters, the length of "Patches the fox", are compared, as the mood
        // and worn item that follow may vary.
        QCOMPARE(picture->accessibleName().left(15), QString("Patches the fox"));
        // The distance from the line just below the shelf to the picture's top, both in page
        // coordinates. Below 0 they would overlap, and above 16 the shelf would start to come
        // loose from the picture.
        const int gap = picture->mapTo(game.page(), QPoint(0, 0)).y() -
                        shelf->mapTo(game.page(), QPoint(0, shelf->height())).y();
        QVERIFY2(gap >= 0 && gap <= 16, qPrintable(QString::number(gap)));
    }

    // On arrival the slots light one after another up to the value; held still, they show it
    // at once. Neither way does the bar's value or what screen readers are told change, and
    // while filling the meter repaints only when a slot lights.
    void meterFillsUpOnArrival_data() {
        QTest::addColumn<bool>("moving");
        QTest::newRow("held still") << false;
        QTest::newRow("moving") << true;
    }

    void meterFillsUpOnArrival() {
        QFETCH(bool, moving);
        GameHarness game;
        // Has to come before Login: whether the meter fills step by step or shows its value at
        // once is settled when the pet screen arrives.
        ui::ShownMotion::setEnabled(moving);
        Data::happiness = 80; // 16 slots
        QVERIFY(game.press("Login"));
        HappinessMeter* meter = meterOf(game.page());
        QVERIFY(meter);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(meter);
        QVERIFY(node && node->valueInterface());
        // Asked again at each step of the animation: the filling is only drawn, so both readings
        // must be 80 even while no slot is lit.
        const auto readsTheValue = [&] {
            return meter->value() == 80 && node->valueInterface()->currentValue() == 80;
        };
        auto* fill = meter->findChild<QVariantAnimation*>();
        QVERIFY(fill);
        // Held still, the animation object exists but never starts, and all 80 / 5 = 16 slots are
        // there from the beginning.
        if (!moving) {
            QCOMPARE(fill->state(), QAbstractAnimation::Stopped);
            QCOMPARE(meter->litSlots(), 16);
            QCOMPARE(filledSlots(meter), 16);
            QVERIFY(readsTheValue());
            return;
        }
        QCOMPARE(fill->state(), QAbstractAnimation::Running);
        // Frame by frame, from the start.
        fill->pause();
        // With the animation paused, real time no longer moves it and only setCurrentTime() does,
        // so the outcome does not depend on how fast the machine is.
        fill->setCurrentTime(0);
        // Lets the repaint for the empty meter happen now, before the counter is installed, so it
        // is not charged to the filling.
        QCoreApplication::processEvents();
        QCOMPARE(meter->litSlots(), 0);
        QCOMPARE(filledSlots(meter), 0);
        int paints = 0;
        PaintCounter counter(meter, paints);
        QList<int> lit;
        // Events are handled after each 10 ms step, so repaints asked for in different steps
        // cannot merge into one. The last step has to land on the duration exactly, as the
        // animation only stops once its end is reached.
        for (int t = 0; t <= fill->duration(); t += 10) {
            fill->setCurrentTime(t);
            QCoreApplication::processEvents();
            // litSlots() and not filledSlots(): the latter grabs the meter, and the paint event
            // this causes would be counted.
            lit << meter->litSlots();
            QVERIFY(readsTheValue());
        }
        // Slots may only be added, never taken back. Together with the check for 8 this rules out
        // a meter that jumps from empty to full.
        QVERIFY(std::is_sorted(lit.begin(), lit.end()));
        QVERIFY(lit.contains(8)); // half way
        QCOMPARE(lit.last(), 16);
        // One paint at most for each of the 16 slots. A meter that repainted on each animation
        // step would go over this.
        QVERIFY2(paints <= 16, qPrintable(QString::number(paints)));
        // Reaching the end stops the animation even though it was paused. Only now, with counting
        // done, are the drawn slots grabbed.
        QCOMPARE(fill->state(), QAbstractAnimation::Stopped);
        QCOMPARE(filledSlots(meter), 16);
        ui::ShownMotion::setEnabled(false);
    }

    // Nothing is set here: the starting happiness of 30 has to give the sad text and picture, 0
    // coins and 30 / 5 = 6 slots.
    void firstPetScreenIsSad() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        const QStringList texts = labelTexts(game.page());
        QVERIFY(texts.contains(AnimalImage::descriptionOf(Mood::sad)));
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
        // Texts and cards are copied while the task screen is on top, as its widgets do not
        // survive being covered.
        const QStringList taskTexts = labelTexts(game.page());
        const std::array<std::string, 5> cards = game.top<TaskPage>()->cards();
        QVERIFY(game.press("Back")); // chevron: a fresh pet screen above the task screen
        // Changes two slots in the model directly, so no screen hears of it through a press. The
        // uncovered task screen must still show the old board.
        taskManager().refreshTask(0);
        taskManager().completeTask(3);
        QVERIFY(game.press("Back")); // the standard back control
        QCOMPARE(stack(game.navigator()), (QStringList{"login", "pet", "tasks"}));
        QCOMPARE(game.top<TaskPage>()->cards(), cards);
        QCOMPARE(labelTexts(game.page()), taskTexts);
    }

    // A card may show an older task than its slot holds. Pressing Complete pays for the task in
    // the slot at that moment, not for the one on the card.
    void taskButtonsActOnTheSlotsPresentTask() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        const std::string shownTop = game.top<TaskPage>()->cards()[0];
        QCOMPARE(shownTop, taskManager().tasks[0]->toString());
        QVERIFY(game.press("Back"));
        taskManager().refreshTask(0); // the board changes under the covered task screen
        QVERIFY(game.press("Back"));
        // Reward and name are read before the press, because completing puts another task into the
        // slot.
        const std::int64_t present = taskManager().tasks[0]->reward;
        const std::string presentText = taskManager().tasks[0]->name;
        QVERIFY(game.press("Complete")); // top card
        // Starting from 0 coins and 30 happiness, the reward is added once to each.
        QCOMPARE(Data::coins, present);
        QCOMPARE(Data::happiness, 30 + present);
        const std::string fresh = game.top<TaskPage>()->cards()[0];
        // rfind() with position 0 tests only whether the text starts that way. The " \n" after the
        // name marks its end, so a longer name beginning with the same words is not taken for a
        // match.
        QVERIFY(fresh.rfind(presentText + " \n", 0) != 0);
        QCOMPARE(QString::fromStdString(game.top<TaskPage>()->cards()[1]),
                 QString::fromStdString(taskManager().tasks[1]->toString()));
    }

    void everyCardIsBoundToItsSlot() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Tasks"));
        for (std::int64_t slot = 0; slot < 5; ++slot) {
            // Looked up again in each round, since every Complete opens a new task screen and the
            // former buttons are gone with the old one.
            const auto buttons = game.page()->findChildren<QAbstractButton*>();
            QList<QAbstractButton*> completes;
            for (QAbstractButton* b : buttons)
                if (b->text() == "Complete")
                    completes << b;
            QCOMPARE(completes.size(), 5);
            const std::int64_t before = Data::coins;
            // A copy of the board, so the comparison below is with the slots as they stood before
            // the click.
            const auto others = taskManager().tasks;
            const std::int64_t reward = taskManager().tasks[std::size_t(slot)]->reward;
            // The n-th Complete button must pay for the n-th slot. A card bound to a neighbour's
            // slot would pay the wrong reward or replace the wrong task.
            completes[int(slot)]->click();
            QCOMPARE(Data::coins, before + reward);
            for (std::size_t other = 0; other < 5; ++other)
                if (other != std::size_t(slot))
                    QCOMPARE(taskManager().tasks[other], others[other]);
        }
    }

    // Each card has one text, the task's card text as screen readers read it, in the card's
    // larger type; the cards are snug inside and stand apart from each other.
    void taskCardsShowTheirTextLarger() {
        GameHarness game;
        QCOMPARE(game.follow({"Login", "Tasks"}), QString());
        QList<ui::Card*> cards;
        for (std::size_t slot = 0; slot < 5; ++slot) {
            // The cards are found by object name, "card0" to "card4", so the list is in slot order
            // whatever the order of the widgets.
            auto* card = game.page()->findChild<ui::Card*>("card" + QString::number(slot));
            QVERIFY(card);
            cards << card;
            const QList<QLabel*> texts = card->findChildren<QLabel*>();
            QCOMPARE(texts.size(), 1);
            QLabel* text = texts.first();
            QVERIFY(text->font().pixelSize() >= 16);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(text);
            QVERIFY(node);
            QCOMPARE(node->text(QAccessible::Name),
                     QString::fromStdString(taskManager().tasks[slot]->toString()));
            QVERIFY(text->y() <= 10);
        }
        // Subtracts the lower edge of the card above from the top of the next one. At least 12
        // pixels must remain, more than the 10 allowed above the text inside a card.
        for (qsizetype i = 1; i < cards.size(); ++i)
            QVERIFY(cards[i]->y() - (cards[i - 1]->y() + cards[i - 1]->height()) >= 12);
    }

    void shopTaps_data() {
        QTest::addColumn<qint64>("coins");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("depthAdded");
        QTest::addColumn<QString>("coinLine");
        // Taken from the costume table, so the first two rows stay right at the edge, one coin
        // below the price and exactly on it, if the price changes. The third shows that an owned
        // item is put on for free.
        const qint64 price = costumeOf(ShopItem::topHat).price;
        QTest::newRow("one coin short")
            << price - 1 << false << 0 << QString("Coins: %1").arg(price - 1);
        QTest::newRow("the price") << price << false << 1 << "Coins: 0";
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
        // Depth and page are noted before the tap. A tap that works adds a second shop screen, and
        // one that is refused must leave even the page widget the same, not a rebuilt copy.
        const std::size_t depth = game.navigator().depth();
        QWidget* page = game.page();
        // A tap beside the picture, near the band's left edge, still counts.
        QAbstractButton* band = game.button(labelOf(ShopItem::topHat));
        QVERIFY(band);
        // Makes sure the click 5 pixels from the left edge is really well away from the middle of
        // the band.
        QVERIFY(band->width() > 300);
        QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(5, band->height() / 2));
        QCOMPARE(game.navigator().depth(), depth + std::size_t(depthAdded));
        QVERIFY(labelTexts(game.page()).contains(coinLine));
        // The hat is worn exactly when a screen was added, so one column of the table serves both
        // checks.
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
        QVERIFY(game.press(labelOf(ShopItem::birthdayHat)));
        // The shop's back arrow opens a new pet screen, and that is what picks up the hat. The pet
        // screen lower in the stack was built before the purchase.
        QVERIFY(game.press("Back"));
        QCOMPARE(QString::fromStdString(game.top<AnimalPage>()->view().imagePath),
                 wearing("assets/fox-images/happy-fox.png", ShopItem::birthdayHat));
        QCOMPARE(Data::coins, 1200 - costumeOf(ShopItem::birthdayHat).price);
    }

    void typedTextStaysWhileCoveredAndGoesWithItsScreen() {
        GameHarness game;
        QList<QLineEdit*> login = fields(game.page());
        QCOMPARE(login.size(), 2);
        QTest::keyClicks(login[0], "fox@den.example");
        QTest::keyClicks(login[1], "s3cret");
        // Six typed characters must show as six mask characters. The mask depends on the
        // platform's style, so it is asked for and not written out.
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
        // Opens the pet screen over the sign-up screen, whose widgets then go away. "Ada" can only
        // return after Back if the text is kept outside them.
        QVERIFY(game.press("Sign Up"));
        QVERIFY(game.press("Back"));
        QCOMPARE(fields(game.page())[0]->text(), QString("Ada"));
        QVERIFY(game.press("Back"));
        QCOMPARE(fields(game.page())[0]->text(), QString("fox@den.example"));
        QCOMPARE(fields(game.page())[1]->text(), QString("s3cret"));
        // Going back closed the earlier sign-up screen and its text with it, so this is a new one
        // and starts empty.
        QVERIFY(game.press("Don't have an account?"));
        QVERIFY(fields(game.page())[0]->text().isEmpty());
    }

    // Both Enter keys are tried, the main one and that of the number pad, in each field. Neither
    // may act as a press of Login, so the stack stays at the root.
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
            // Capturing starts before the harness exists and ends with this block, so whatever the
            // launch prints is included and the checks below report through the normal output
            // again.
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
        // Two logins and one sign-up make three. The line break in the search text means a line
        // must end right after the word, and the presses of Back must add nothing.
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
        // On the task screen a back key opens another screen, while on the pet screen it closes
        // one. The depths below follow from that: 4 after this key, 3 after Alt+Left, 4 after the
        // chevron, and 3 again.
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

    // The band is worked by keys alone: focus and Space must buy just as a click does. With
    // exactly the price in hand the purchase goes through and a second shop screen brings the
    // depth to 4.
    void keyboardPressesButtonsAndBands() {
        GameHarness game;
        Data::coins = costumeOf(ShopItem::topHat).price;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("Shop"));
        QAbstractButton* band = game.button(labelOf(ShopItem::topHat));
        QVERIFY(band);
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
        // Reads the page that is on top at the time of the call, so the same helper serves the
        // login, pet and shop screens in turn.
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
        // The number is looked for in the descriptions and not in the names, on any widget of the
        // page, since the meter tells its value there.
        bool described = false;
        for (QWidget* w : game.page()->findChildren<QWidget*>())
            described |= w->accessibleDescription() == "70 out of 100";
        QVERIFY(described);
        QVERIFY(game.press("Shop"));
        QStringList shop{"Back"};
        for (const Costume& costume : costumes)
            shop << labelOf(costume.item);
        for (const QString& name : shop)
            QVERIFY2(names().contains(name), qPrintable(name));
    }

    // The worn column is a position in the costume table, so the words and pictures of these rows
    // depend on its order: 0 the top hat, 1 the shoes, 2 the birthday hat.
    void altTextFollowsThePicture_data() {
        QTest::addColumn<int>("happiness");
        QTest::addColumn<int>("worn"); // index into the costume table, or -1 for none
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("alt");
        QTest::newRow("sad") << 30 << -1 << "assets/fox-images/sad-fox.png"
                             << "Patches the fox, sad";
        QTest::newRow("neutral hat")
            << 50 << 0 << wearing("assets/fox-images/neutral-fox.png", costumes[0].item)
            << "Patches the fox, neutral, wearing the top hat";
        QTest::newRow("happy shoes")
            << 80 << 1 << wearing("assets/fox-images/happy-fox.png", costumes[1].item)
            << "Patches the fox, happy, wearing the shoes";
        QTest::newRow("happy birthday")
            << 100 << 2 << wearing("assets/fox-images/happy-fox.png", costumes[2].item)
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
        // Sets only the worn flag, without a purchase, so the picture and its words are tested
        // apart from prices and coins.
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
        // A number that is easy to find: it must not turn up in any label, which shows that the
        // page does not take in the coin count.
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
        QCOMPARE(game.page()->findChild<ui::TitleBar*>()->titleLabel()->text(),
                 QString("Fernquill - FAQs"));
    }

    // The FAQ's heading, reached by keys, gets a reading highlight one line of text high (not
    // the label's box with its empty line below), whose bar stands out from the night scene
    // at 3:1 or more all along, and which leaves the scene as it was a little way off.
    void faqHeadingHighlightFitsItsText() {
        GameHarness game;
        QVERIFY(game.press("Login"));
        QVERIFY(game.press("FAQ"));
        ui::Text* heading = nullptr;
        for (ui::Text* text : game.page()->findChildren<ui::Text*>())
            if (text->text() == "FAQs")
                heading = text;
        QVERIFY(heading);
        heading->setFocus(Qt::TabFocusReason);
        // The click leaves the heading focused but without its highlight, so the first grab shows
        // the bare scene. A key press then brings the highlight up. Shift is used because it types
        // nothing and does not move the focus.
        QTest::mouseClick(heading, Qt::LeftButton);
        QVERIFY(heading->hasFocus());
        // What the player sees there, the scene behind the text included.
        const auto seen = [&] {
            return game.window()
                .grab(QRect(heading->mapTo(&game.window(), QPoint(0, 0)), heading->size()))
                .toImage();
        };
        const QImage plain = seen();
        QTest::keyClick(heading, Qt::Key_Shift);
        const QImage lit = seen();

        const QRect box = heading->textBox();
        const int line = heading->fontMetrics().lineSpacing();
        QVERIFY2(
            box.height() <= line + 1 && heading->height() - box.bottom() > line / 2,
            qPrintable(QString("text %1 high in %2").arg(box.height()).arg(heading->height())));
        const qreal ratio = heading->devicePixelRatioF();
        // Positions are in logical pixels and the grab is in device pixels, so at a ratio of 2 the
        // point 10,5 is read at 20,10.
        const auto pixel = [ratio](const QImage& image, int x, int y) {
            return image.pixelColor(int(x * ratio), int(y * ratio));
        };
        const int barY = box.bottom() + 3;
        // 21 is the highest contrast ratio there is, black on white, so the first column measured
        // replaces it.
        double weakest = 21;
        // Compares each column with the same spot before the highlight, as the scene behind is not
        // one colour. The lowest ratio counts, so a single weak stretch of the bar fails the test.
        for (int x = box.left() - 2; x <= box.right() + 2; ++x)
            weakest = std::min(weakest, contrast(pixel(lit, x, barY), pixel(plain, x, barY)));
        QVERIFY2(weakest >= 3, qPrintable(QString::number(weakest)));
        // One spot 10 pixels left of the text and one 8 below the bar. Unchanged pixels have a
        // ratio of 1, and 1.1 leaves a little room for rounding. Both spots must lie inside the
        // heading, since the grab ends at its edges.
        for (const QPoint off :
             {QPoint(box.left() - 10, box.center().y()), QPoint(box.center().x(), barY + 8)})
            QVERIFY(contrast(pixel(lit, off.x(), off.y()), pixel(plain, off.x(), off.y())) < 1.1);
    }
};

// Supplies main() with the application object the widgets need. The generated moc file has to be
// included below because the test class is declared in a source file and not in a header.
QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
