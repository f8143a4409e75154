// Only the top page of the navigator moves: with decorations on, a covered page's motions are
// never running, the covered page leaves the widget tree, and a page transition's pictures take
// no focus and are nothing to screen readers.
#include "ui/core/navigator.h"
#include "ui/core/page_fade.h"
#include "ui/timing/shown_motion.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

using ui::Navigator;
using ui::ShownMotion;

namespace {

// A screen whose page holds a button and a looping decoration.
class MovingScreen : public ui::Screen {
public:
    explicit MovingScreen(QString name) : name_(std::move(name)) {}
    QString name() const override { return name_; }
    void build() override {}
    ui::PageContent render() override {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        auto* button = new QPushButton(name_, body);
        layout->addWidget(button);
        auto* mover = new QWidget(body);
        mover->setObjectName("mover");
        mover->setFixedSize(40, 40);
        layout->addWidget(mover);
        auto* loop = new QVariantAnimation;
        loop->setStartValue(0.0);
        loop->setEndValue(1.0);
        loop->setDuration(1000);
        loop->setLoopCount(-1);
        new ShownMotion(loop, mover);
        return {nullptr, body};
    }

private:
    QString name_;
};

// A screen of another kind, which a MovingScreen page gives way to with a transition.
class OtherScreen : public MovingScreen {
public:
    using MovingScreen::MovingScreen;
};

// Every motion in window that runs; each must be under the top page.
void checkOnlyTheTopPageMoves(QWidget& window, const Navigator& navigator) {
    for (ShownMotion* motion : window.findChildren<ShownMotion*>()) {
        if (!motion->animation() || motion->animation()->state() != QAbstractAnimation::Running)
            continue;
        const auto* owner = qobject_cast<QWidget*>(motion->parent());
        QVERIFY2(owner && navigator.topPage()->isAncestorOf(owner),
                 "a motion runs outside the top page");
    }
}

// The motion on page; nullptr when there is none.
ShownMotion* motionOn(QWidget* page) {
    const QList<ShownMotion*> motions = page->findChildren<ShownMotion*>();
    return motions.size() == 1 ? motions.front() : nullptr;
}

} // namespace

class CoveredPageMotionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ShownMotion::setEnabled(true); }

    void cleanup() { Navigator::setAnimated(true); }

    // animated: with page transitions; back: the move is the standard back from a third page,
    // uncovering the second and closing the third.
    void aCoveredPageNeverMoves_data() {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<bool>("back");
        QTest::newRow("push, with transitions") << true << false;
        QTest::newRow("push, held still") << false << false;
        QTest::newRow("back, with transitions") << true << true;
        QTest::newRow("back, held still") << false << true;
    }

    void aCoveredPageNeverMoves() {
        QFETCH(bool, animated);
        QFETCH(bool, back);
        Navigator::setAnimated(animated);
        QWidget window;
        window.resize(400, 500);
        auto* navigator = new Navigator(std::make_unique<MovingScreen>("First"), &window);
        navigator->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (back) {
            navigator->push(std::make_unique<OtherScreen>("Second"));
            QTRY_VERIFY(!navigator->inTransition());
            navigator->push(std::make_unique<MovingScreen>("Third"));
            QTRY_VERIFY(!navigator->inTransition());
        }
        QPointer<QWidget> covered = navigator->topPage();
        QPointer<ShownMotion> coveredMotion = motionOn(covered);
        QVERIFY(coveredMotion);
        QTRY_COMPARE(coveredMotion->animation()->state(), QAbstractAnimation::Running);

        if (back)
            navigator->back();
        else
            navigator->push(std::make_unique<OtherScreen>("Second"));
        QWidget* top = navigator->topPage();
        QVERIFY(top != covered);
        QCOMPARE(navigator->inTransition(), animated);
        // At once, during the transition too: the page left is hidden and its motion stopped.
        QVERIFY(!covered || covered->isHidden());
        QVERIFY(!coveredMotion ||
                coveredMotion->animation()->state() != QAbstractAnimation::Running);
        checkOnlyTheTopPageMoves(window, *navigator);
        if (animated) {
            // The pictures lie over the live page, which has the focus and the input.
            auto* fade = navigator->findChild<ui::PageFade*>();
            QVERIFY(fade);
            QCOMPARE(fade->focusPolicy(), Qt::NoFocus);
            QVERIFY(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(fade);
            QVERIFY(read && read->state().invisible && read->text(QAccessible::Name).isEmpty());
            QVERIFY(top->isAncestorOf(QApplication::focusWidget()));
        }
        QTRY_VERIFY(!navigator->inTransition());
        QTRY_VERIFY(!navigator->findChild<ui::PageFade*>());
        QTRY_VERIFY(!covered);   // out of the widget tree
        QVERIFY(!coveredMotion); // and its motion with it
        QVERIFY(motionOn(top));
        QTRY_COMPARE(motionOn(top)->animation()->state(), QAbstractAnimation::Running);
        checkOnlyTheTopPageMoves(window, *navigator);
        QVERIFY(top->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(CoveredPageMotionTest)
#include "covered_page_motion_test.moc"
