#include "ui/timing/shown_motion.h"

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
    animation->setLoopCount(-1);
    return animation;
}

// An owner that notes whether its handler ran after its own destructor.
bool ownerGone = false;
bool heardWhenGone = false;

class Owner : public QWidget {
public:
    ~Owner() override { ownerGone = true; }
    void heard() { heardWhenGone = heardWhenGone || ownerGone; }
};

} // namespace

class ShownMotionTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnlyWhileTheOwnerIsSeen() {
        QWidget window;
        auto* owner = new QWidget(&window);
        auto* motion = new ShownMotion(looping(), owner);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Running);

        owner->hide();
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        owner->show();
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Running);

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
        ShownMotion::setEnabled(false);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Paused);
        ShownMotion::setEnabled(true);
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Running);
    }

    void anOwnerTakenDownMidMotionHearsNothing() {
        auto* owner = new Owner;
        auto* motion = new ShownMotion(looping(), owner);
        auto* animation = qobject_cast<QVariantAnimation*>(motion->animation());
        QObject::connect(animation, &QAbstractAnimation::stateChanged, owner, &Owner::heard);
        QObject::connect(animation, &QVariantAnimation::valueChanged, owner, &Owner::heard);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Running);
        delete owner;
        QVERIFY(ownerGone);
        QVERIFY(!heardWhenGone);
    }

    void aFinishedOneShotIsNotRunAgain() {
        QWidget window;
        auto* once = new QVariantAnimation;
        once->setStartValue(0.0);
        once->setEndValue(1.0);
        once->setDuration(30);
        auto* motion = new ShownMotion(once, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(motion->animation()->state(), QAbstractAnimation::Stopped);
    }
};

QTEST_MAIN(ShownMotionTest)
#include "shown_motion_test.moc"
