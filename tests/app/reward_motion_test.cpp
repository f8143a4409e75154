// The motion that answers a reward: a coin chip rising from the "Complete" pressed, on the
// fresh task screen, and a sparkle over the item just bought or put on again, on the fresh
// shop. Each runs once and goes; held still, neither shows; neither is anything to a screen
// reader, nor takes the focus. The note that answers the press fades in and out once.
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/widgets/coin_chip.h"
#include "app/widgets/shop_tile.h"
#include "app/widgets/sparkle.h"
#include "tests/support/game_harness.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/ripple_band.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>
#include <functional>

namespace {

// The shop's label of an item, which names its picture band.
QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// What screen readers can find from the window down: every node not marked invisible, by
// role and name.
QStringList readable(QWidget* window) {
    QStringList found;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node == nullptr || !node->isValid() || node->state().invisible)
            return;
        found << QString::number(node->role()) + " " + node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return found;
}

// The decoration is nothing to a screen reader: an invisible node without name or children.
void checkUnread(QWidget* decoration) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(decoration);
    QVERIFY(node);
    QVERIFY(node->state().invisible);
    QVERIFY(node->text(QAccessible::Name).isEmpty());
    QCOMPARE(node->childCount(), 0);
}

// Whether the window shows anything of decoration, which is drawn now: the window with it
// and without it differ there.
bool showsOnScreen(GameHarness& game, QWidget* decoration) {
    const QRect area = inWindow(decoration);
    const QImage with = game.window().grab(area).toImage();
    decoration->hide();
    const QImage without = game.window().grab(area).toImage();
    decoration->show();
    return with != without;
}

// How much of the note shows: the most opaque pixel across its middle, 0 to 255.
int presenceOf(QWidget* note) {
    QImage image(note->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    note->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int most = 0;
    for (int x = 0; x < image.width(); ++x)
        most = std::max(most, qAlpha(image.pixel(x, image.height() / 2)));
    return most;
}

// Lets events run, a millisecond at a time, until done() or the note's whole time has passed.
bool waitFor(const std::function<bool()>& done) {
    for (int ms = 0; ms < 2 * ui::Acknowledgement::shownMs && !done(); ++ms)
        QTest::qWait(1);
    return done();
}

} // namespace

class RewardMotionTest : public QObject {
    Q_OBJECT

private slots:
    void aPaidTaskRaisesACoinChipFromTheButton() {
        GameHarness game;
        ui::ShownMotion::setEnabled(true);
        QCOMPARE(game.follow({"Login", "Tasks"}), QString());
        const std::int64_t before = Data::coins;
        auto* pressed = game.page()->findChild<QAbstractButton*>("complete2");
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        auto* chip = game.page()->findChild<CoinChip*>();
        QVERIFY(chip);
        // Over the button of the same name on the fresh screen, rising from its top edge.
        auto* button = game.page()->findChild<QAbstractButton*>("complete2");
        QVERIFY(button);
        QTRY_VERIFY(chip->drawn() && chip->animation()->currentTime() > CoinChip::durationMs / 4);
        const QRect at = inWindow(chip);
        const QRect under = inWindow(button);
        QVERIFY2(std::abs(at.center().x() - under.center().x()) <= 1,
                 qPrintable(QString("%1 over %2").arg(at.center().x()).arg(under.center().x())));
        QVERIFY(at.bottom() > under.top() && at.bottom() < under.center().y());
        QVERIFY(showsOnScreen(game, chip));
        QCOMPARE(QApplication::focusWidget(), button);
        // It says what the press paid, as the note does, and then goes.
        QTRY_VERIFY(!game.page()->findChild<CoinChip*>());
        QVERIFY(Data::coins > before);
        QCOMPARE(QApplication::focusWidget(), button);
    }

    // A press while a chip still rises replaces its page, whose pressed button (the chip's
    // anchor) the navigator keeps aside: the old chip goes with its page, a new one rises.
    void aPressWhileTheChipRises() {
        GameHarness game;
        ui::ShownMotion::setEnabled(true);
        QCOMPARE(game.follow({"Login", "Tasks"}), QString());
        for (int press = 0; press < 3; ++press) {
            QTest::mouseClick(game.page()->findChild<QAbstractButton*>("complete1"),
                              Qt::LeftButton);
            auto* chip = game.page()->findChild<CoinChip*>();
            QVERIFY(chip);
            QTRY_VERIFY(chip->drawn());
        }
        QCOMPARE(game.page()->findChildren<CoinChip*>().size(), 1);
        QTRY_VERIFY(!game.page()->findChild<CoinChip*>());
    }

    void aWornItemSparklesOverItsPicture_data() {
        QTest::addColumn<bool>("owned");
        QTest::newRow("bought") << false;
        QTest::newRow("worn again") << true;
    }

    void aWornItemSparklesOverItsPicture() {
        QFETCH(bool, owned);
        GameHarness game;
        ui::ShownMotion::setEnabled(true);
        Data::coins = costumeOf(ShopItem::shoes).price;
        Data::shoesPurchased = owned;
        QCOMPARE(game.follow({"Login", "Shop"}), QString());
        QVERIFY(game.press(labelOf(ShopItem::shoes)));
        auto* sparkle = game.page()->findChild<Sparkle*>();
        QVERIFY(sparkle);
        auto* tile = qobject_cast<ShopTile*>(sparkle->parentWidget());
        QVERIFY(tile);
        QCOMPARE(tile->band()->objectName(), QString("band1"));
        QCOMPARE(game.page()->findChildren<Sparkle*>().size(), 1);
        const QPoint picture = inWindow(tile->band()).center();
        QVERIFY((inWindow(sparkle).center() - picture).manhattanLength() <= 2);
        QTRY_VERIFY(sparkle->drawn() &&
                    sparkle->animation()->currentTime() > Sparkle::durationMs / 3);
        QVERIFY(showsOnScreen(game, sparkle));
        QTRY_VERIFY(!game.page()->findChild<Sparkle*>());
    }

    // The harness holds the game still, as tests and benchmarks do: nothing moves or is made.
    void heldStillNothingMoves() {
        GameHarness game;
        Data::coins = costumeOf(ShopItem::topHat).price;
        QCOMPARE(game.follow({"Login", "Tasks", "Complete"}), QString());
        QVERIFY(!game.page()->findChild<CoinChip*>());
        QCOMPARE(game.follow({"Back", "Shop", labelOf(ShopItem::topHat)}), QString());
        QVERIFY(!game.page()->findChild<Sparkle*>());
    }

    // While it moves, a decoration is an invisible, nameless node: what screen readers can
    // find is the same with it and without it.
    void motionAddsNothingScreenReadersFind() {
        GameHarness game;
        ui::ShownMotion::setEnabled(true);
        Data::coins = costumeOf(ShopItem::topHat).price;
        QCOMPARE(game.follow({"Login", "Tasks", "Complete"}), QString());
        auto* chip = game.page()->findChild<CoinChip*>();
        QVERIFY(chip);
        QTRY_VERIFY(chip->drawn());
        checkUnread(chip);
        const QStringList moving = readable(&game.window());
        delete chip;
        QCOMPARE(readable(&game.window()), moving);

        QCOMPARE(game.follow({"Back", "Shop", labelOf(ShopItem::topHat)}), QString());
        auto* sparkle = game.page()->findChild<Sparkle*>();
        QVERIFY(sparkle);
        QTRY_VERIFY(sparkle->drawn());
        checkUnread(sparkle);
        const QStringList sparkling = readable(&game.window());
        delete sparkle;
        QCOMPARE(readable(&game.window()), sparkling);
    }

    // A note whose window is hidden while it fades in and shown again once its time to fade
    // out has come only fades out: what it shows never rises again. The note's times are the
    // wall clock's, and a busy machine can stall past the short span between the fade out
    // coming due and the note's end; a try that misses it is made again with the next note.
    void aNoteShownAgainLateOnlyFadesOut() {
        GameHarness game;
        MotionOn motion;
        QCOMPARE(game.follow({"Login", "Tasks"}), QString());
        QList<int> shown;
        for (int attempt = 0; attempt < 5 && shown.isEmpty(); ++attempt) {
            game.window().show();
            QVERIFY(QTest::qWaitForWindowExposed(&game.window()));
            QCOMPARE(game.follow({"Complete"}), QString());
            QPointer<ui::Acknowledgement> note = game.page()->findChild<ui::Acknowledgement*>();
            QVERIFY(note);
            // Whether any of the note's fades is as wanted.
            const auto anyFade = [&note](const std::function<bool(const QVariantAnimation*)>& is) {
                const auto all =
                    note ? note->findChildren<QVariantAnimation*>() : QList<QVariantAnimation*>();
                return std::any_of(all.begin(), all.end(), is);
            };
            // Hidden a third of the way into its fade in.
            if (!waitFor([&] {
                    return anyFade([](const QVariantAnimation* f) {
                        return f->state() == QAbstractAnimation::Running &&
                               f->endValue().toReal() == 1 &&
                               f->currentTime() >= ui::Acknowledgement::fadeMs / 3;
                    });
                }))
                continue;
            game.window().hide();
            QVERIFY(anyFade([](const QVariantAnimation* f) {
                return f->state() == QAbstractAnimation::Paused;
            }));
            // Shown again once its fade out is due.
            if (!waitFor([&] {
                    return anyFade(
                        [](const QVariantAnimation* f) { return f->endValue().toReal() == 0; });
                }))
                continue;
            game.window().show();
            for (int ms = 0; note && ms < ui::Acknowledgement::shownMs; ms += 2) {
                shown << presenceOf(note);
                QTest::qWait(2);
            }
        }
        QVERIFY2(!shown.isEmpty(), "no try saw the note shown again after its fade out came due");
        for (qsizetype i = 1; i < shown.size(); ++i)
            QVERIFY2(
                shown[i] <= shown[i - 1],
                qPrintable(QString("the note rose from %1 to %2").arg(shown[i - 1]).arg(shown[i])));
    }
};

QTEST_MAIN(RewardMotionTest)
#include "reward_motion_test.moc"
