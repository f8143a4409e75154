/*
 * Checks that an animation handed to ShownMotion runs only while its owner widget can be seen. The
 * tests make an endless or a one-shot animation, give it an owner, then show, hide, minimise,
 * reparent or delete widgets and read the animation's state after each step. Stopped stands for
 * not yet started or ended, Paused for interrupted. The last two tests press a RippleBand and look
 * at its ripple in the same way. States that depend on the window system are waited for with
 * QTRY_COMPARE, the others must hold at once. The switch set by setEnabled is shared by all tests,
 * so it has to be on again when a test ends.
 */
#include "ui/timing/shown_motion.h"
#include "ui/widgets/ripple_band.h"

#include <QPropertyAnimation>
#include <QTest>
#include <QVariantAnimation>
#include <QWidget>

using ui::ShownMotion;

namespace {

QVariantAnimation* looping() {
    auto* animation = new QVariantAnimation;
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(1000);
    // A loop count of -1 repeats until stopped, so a test never finds the animation Stopped
    // because its time ran out.
    animation->setLoopCount(-1);
    return animation;
}

// The loop count stays at its default of 1: the animation goes to Stopped by itself after ms
// milliseconds.
QVariantAnimation* oneShot(int ms) {
    auto* animation = new QVariantAnimation;
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    return animation;
}

// A shown window with a ripple band across it, with no picture to draw: only its ripple
// matters here.
struct BandWindow {
    // Declared before band, whose initialiser takes this window's address.
    QWidget window;
    ui::RippleBand* band = new ui::RippleBand(
        QString(), QSize(0, 60), ui::Fit::cover, "Band", [] {}, &window);

    // False when the window is not exposed in time, so callers verify the result before they press
    // the band.
    bool show() {
        window.resize(300, 80);
        band->setGeometry(0, 10, 300, 60);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// An owner that notes whether its handler ran after its own destructor.
bool ownerGone = false;
// Both flags stand outside Owner because they are read after it is deleted. Nothing resets them,
// so they serve a single test.
bool heardWhenGone = false;

// The destructor's body runs before QWidget's destructor, which deletes the children. A signal
// sent during that later step finds ownerGone already true.
class Owner : public QWidget {
public:
    ~Owner() override { ownerGone = true; }
    void heard() { heardWhenGone = heardWhenGone || ownerGone; }
};

// The game held still for as long as it lives, however a test ends.
struct HeldStill {
    // The switch is static and holds for every motion. A failed check returns from the test early,
    // and the destructor still runs then, so later tests find motion enabled.
    HeldStill() { ShownMotion::setEnabled(false); }
    ~HeldStill() { ShownMotion::setEnabled(true); }
};

} // namespace

class ShownMotionTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnlyWhileTheOwnerIsSeen() {
        QWidget window;
        auto* owner = new QWidget(&window);
        auto* motion = new ShownMotion(looping(), owner);
        // Made for an owner not yet shown, the animation has not started at all, which is Stopped
        // and not Paused.
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);

        owner->hide();
        // Hiding a child needs no answer from the window system, so the pause is expected at once.
        // Paused rather than Stopped means the animation goes on from where it was.
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        owner->show();
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Running);

        // Here the owner itself is not hidden, only the window round it, and the motion must pause
        // all the same.
        window.hide();
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        window.show();
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);
    }

    void pausesWhileTheWindowIsMinimised() {
        QWidget window;
        auto* motion = new ShownMotion(looping(), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);

        // A minimised window still counts as visible to Qt, so following show and hide alone would
        // leave the motion running.
        window.setWindowState(Qt::WindowMinimized);
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        window.setWindowState(Qt::WindowNoState);
        window.show();
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);
    }

    void aWidgetMovedIntoAShownWindowStartsItsMotion() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* owner = new QWidget;
        auto* motion = new ShownMotion(looping(), owner);
        // The motion was made while the owner had no parent, so it has to follow the owner into
        // its new window. setParent leaves the widget hidden, hence still Stopped until show().
        owner->setParent(&window);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);
        owner->show();
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Running);
    }

    void holdingTheGameStillPausesEveryMotion() {
        QWidget window;
        auto* motion = new ShownMotion(looping(), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);
        // The switch reaches motions already running, and at once: nothing is waited for before
        // either check.
        ShownMotion::setEnabled(false);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        ShownMotion::setEnabled(true);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Running);
    }

    void anOwnerTakenDownMidMotionHearsNothing() {
        auto* owner = new Owner;
        auto* motion = new ShownMotion(looping(), owner);
        auto* animation = qobject_cast<QVariantAnimation*>(motion->animation());
        // A running animation signals its change to Stopped when it is destroyed. If that happened
        // while the owner's children are deleted, heard would be called on an owner already partly
        // gone.
        QObject::connect(animation, &QAbstractAnimation::stateChanged, owner, &Owner::heard);
        QObject::connect(animation, &QVariantAnimation::valueChanged, owner, &Owner::heard);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        // The animation must be running when the owner is deleted: a stopped one has no change of
        // state to signal, and the test would show nothing.
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Running);
        delete owner;
        QVERIFY(ownerGone);
        QVERIFY(!heardWhenGone);
    }

    void aFinishedOneShotIsNotRunAgain() {
        QWidget window;
        auto* motion = new ShownMotion(oneShot(30), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An ended one-shot is Stopped just like one that never started, so the state alone cannot
        // decide whether showing the window should start it.
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);
    }

    // Run again, a one-shot that has ended starts from its beginning where it is seen, and
    // waits where it is not.
    void aRestartedOneShotRunsAgainWhereSeen() {
        QWidget window;
        auto* once = oneShot(200);
        auto* motion = new ShownMotion(once, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(once->state(), QAbstractAnimation::Stopped);
        motion->restart();
        QCOMPARE(once->state(), QAbstractAnimation::Running);
        // The first run ended at its full 200 ms. A current time below that shows the new run
        // began again and does not stand at the end.
        QVERIFY(once->currentTime() < once->duration());

        window.hide();
        // Hiding interrupts the second run. A restart while hidden drops what was left of it, so
        // the state is Stopped and not Paused, and showing the window then starts a fresh run.
        motion->restart();
        QCOMPARE(once->state(), QAbstractAnimation::Stopped);
        window.show();
        QCOMPARE(once->state(), QAbstractAnimation::Running);
    }

    // A press's ripple is motion as any other: it pauses while its window is hidden or
    // minimised, and goes on once the window is back.
    void aRippleRunsOnlyWhileSeen_data() {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }

    void aRippleRunsOnlyWhileSeen() {
        QFETCH(bool, minimise);
        BandWindow shown;
        QVERIFY(shown.show());
        QWidget& window = shown.window;
        ui::RippleBand* band = shown.band;
        // The button stays down until the end of the test, so no release acts on the ripple while
        // its states are checked.
        QTest::mousePress(band, Qt::LeftButton, {}, QPoint(20, 30));
        auto* ripple = band->findChild<QAbstractAnimation*>();
        QVERIFY(ripple);
        QCOMPARE(ripple->state(), QAbstractAnimation::Running);
        if (minimise)
            window.setWindowState(Qt::WindowMinimized);
        else
            window.hide();
        // Waited for, since a minimised window may report its new state later than a hidden one.
        QTRY_COMPARE(ripple->state(), QAbstractAnimation::Paused);
        window.setWindowState(Qt::WindowNoState);
        window.show();
        QTRY_COMPARE(ripple->state(), QAbstractAnimation::Running);
        QTest::mouseRelease(band, Qt::LeftButton, {}, QPoint(20, 30));
    }

    // Held still, a press leaves the band at rest: no ripple shows.
    void heldStillAPressShowsNoRipple() {
        BandWindow shown;
        QVERIFY(shown.show());
        ui::RippleBand* band = shown.band;
        // Declared after the window, so it is destroyed first: motion is enabled again while the
        // band still exists.
        const HeldStill still;
        QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(20, 30));
        // A progress of 1.0 is the ripple's end, where the band is at rest.
        QCOMPARE(band->rippleProgress(), 1.0);
        // Holds whether the press made no animation at all or made one that does not run.
        for (const QAbstractAnimation* ripple : band->findChildren<QAbstractAnimation*>())
            QVERIFY(ripple->state() != QAbstractAnimation::Running);
    }
};

QTEST_MAIN(ShownMotionTest)
#include "shown_motion_test.moc"
