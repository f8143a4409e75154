// Patches on the pet screen: held still he is the rest picture; shown, with decorations on, he
// greets in his mood, then breathes and blinks, repainting only his own square, and he stops
// when he cannot be seen.
#include "app/model/data.h"
#include "app/widgets/pet_figure.h"
#include "tests/support/game_harness.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/picture.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cstdint>

namespace {

// Counts the paints the figure gets, and keeps what any widget of its window paints outside
// the figure's square, in the window's coordinates, leaving out the window's 1 x 1
// notifications for screen readers (shown and hidden on their own clock) and what the other
// decorations of the window paint inside their own owners (the meter filling up).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* figure) : figure_(figure) { qApp->installEventFilter(this); }

    int paints = 0;
    QStringList outside; // each as "<class> <x>,<y> <w>x<h>"

    void reset() {
        // What was asked for before is painted first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        paints = 0;
        outside.clear();
        others_.clear();
        QWidget* window = figure_->window();
        for (const ui::ShownMotion* motion : window->findChildren<ui::ShownMotion*>())
            if (const auto* owner = qobject_cast<const QWidget*>(motion->parent());
                owner && owner != figure_ && !owner->isAncestorOf(figure_))
                others_ << QRect(owner->mapTo(window, QPoint(0, 0)), owner->size());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        QWidget* window = figure_->window();
        if (event->type() == QEvent::Paint && widget && widget->window() == window) {
            if (widget == figure_)
                ++paints;
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            const QRect painted(widget->mapTo(window, rect.topLeft()), rect.size());
            const QRect square(figure_->mapTo(window, QPoint(0, 0)), figure_->size());
            const QWidget* notices = window->findChild<QWidget*>("announcer");
            const bool byOthers = std::any_of(others_.begin(), others_.end(),
                                              [&](const QRect& r) { return r.contains(painted); });
            if (!square.contains(painted) && !byOthers &&
                !(notices && notices->geometry().contains(painted)))
                outside << QStringLiteral("%1 %2,%3 %4x%5")
                               .arg(widget->metaObject()->className())
                               .arg(painted.x())
                               .arg(painted.y())
                               .arg(painted.width())
                               .arg(painted.height());
        }
        return QObject::eventFilter(object, event);
    }

private:
    QWidget* figure_;
    QList<QRect> others_;
};

// The game on its pet screen with the given happiness, and the figure there.
PetFigure* petScreen(GameHarness& game, std::int64_t happiness) {
    Data::happiness = happiness;
    if (!game.press("Login"))
        return nullptr;
    return game.page()->findChild<PetFigure*>();
}

// The frames drawn over the first span of his life, taken by moving his motion through it in
// steps of 10 ms.
QList<PetFigure::Frame> framesOver(PetFigure* figure, int fromMs, int toMs) {
    QList<PetFigure::Frame> frames;
    for (int ms = fromMs; ms <= toMs; ms += 10) {
        figure->motion()->setCurrentTime(ms);
        frames << figure->frame();
    }
    return frames;
}

} // namespace

class PetFigureTest : public QObject {
    Q_OBJECT

private slots:
    // Held still, the figure draws exactly what a plain picture of his path draws.
    void heldStillHeIsTheRestPicture() {
        GameHarness game;
        PetFigure* figure = petScreen(game, 30);
        QVERIFY(figure);
        QCOMPARE(figure->motion()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!figure->moving());
        ui::Picture plain(figure->path(), QSize(250, 250), figure->accessibleName());
        plain.resize(figure->size());
        QCOMPARE(figure->grab().toImage(), plain.grab().toImage());
    }

    // Shown, his square repaints over time and nothing else of his does; hidden or minimised,
    // his motion pauses and he repaints no more; held still again, he is back at rest.
    void shownHeRepaintsHisSquareUntilHidden() {
        GameHarness game;
        PetFigure* figure = petScreen(game, 50);
        QVERIFY(figure);
        const QImage rest = figure->grab().toImage();
        PaintCounter counter(figure);
        MotionOn on;
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Running);
        // What the screen's arrival left to paint is painted first.
        QTest::qWait(100);
        // A paint of his own that drags others along does so every time; on a busy machine a
        // stray paint of something else (the window's activation) may fall into one span.
        for (int span = 0; span < 5; ++span) {
            counter.reset();
            QTRY_VERIFY(counter.paints >= 3);
            if (counter.outside.isEmpty())
                break;
        }
        QVERIFY2(counter.outside.isEmpty(),
                 qPrintable("painted outside his square: " + counter.outside.join(", ")));
        QTRY_VERIFY(figure->moving());
        QVERIFY(figure->grab().toImage() != rest);

        game.window().hide();
        QCOMPARE(figure->motion()->state(), QAbstractAnimation::Paused);
        counter.reset();
        QTest::qWait(400);
        QCOMPARE(counter.paints, 0);

        game.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.window()));
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Running);
        game.window().setWindowState(Qt::WindowMinimized);
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Paused);
        counter.reset();
        QTest::qWait(400);
        QCOMPARE(counter.paints, 0);

        game.window().setWindowState(Qt::WindowNoState);
        game.window().show();
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Running);
        ui::ShownMotion::setEnabled(false);
        QVERIFY(!figure->moving());
        QCOMPARE(figure->grab().toImage(), rest);
    }

    // The greeting follows his mood: a hop (lifted) when happy, a lean when neutral, a sigh
    // (pressed down, neither lifted nor leaning) when sad; it is over within a second and a
    // quarter of his arrival, and from then on he only breathes and blinks.
    void heGreetsInHisMoodThenIdles_data() {
        QTest::addColumn<std::int64_t>("happiness");
        QTest::addColumn<bool>("lifts");
        QTest::addColumn<bool>("leans");
        QTest::newRow("happy hops") << std::int64_t(80) << true << false;
        QTest::newRow("neutral leans") << std::int64_t(50) << false << true;
        QTest::newRow("sad sighs") << std::int64_t(10) << false << false;
    }

    void heGreetsInHisMoodThenIdles() {
        QFETCH(std::int64_t, happiness);
        QFETCH(bool, lifts);
        QFETCH(bool, leans);
        GameHarness game;
        PetFigure* figure = petScreen(game, happiness);
        QVERIFY(figure);
        MotionOn on;
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Running);

        bool lifted = false, leant = false, pressed = false;
        for (const PetFigure::Frame& frame : framesOver(figure, 0, 1250)) {
            lifted = lifted || frame.lift != 0;
            leant = leant || frame.lean != 0;
            pressed = pressed || frame.squash > 0;
        }
        QCOMPARE(lifted, lifts);
        QCOMPARE(leant, leans);
        QVERIFY(pressed || leans);

        bool breathed = false, blinked = false;
        for (const PetFigure::Frame& frame : framesOver(figure, 1300, 16000)) {
            QCOMPARE(frame.lift, 0);
            QCOMPARE(frame.lean, 0);
            QVERIFY(frame.squash <= 0); // breathing only raises his top
            breathed = breathed || frame.squash < 0;
            blinked = blinked || frame.closed;
        }
        QVERIFY(breathed);
        QVERIFY(blinked);
    }

    // Mid-blink, the closed-eye overlay changes his eyes and nothing far from them: his feet
    // and the top of his head are as at rest.
    void aBlinkClosesOnlyHisEyes() {
        GameHarness game;
        PetFigure* figure = petScreen(game, 80);
        QVERIFY(figure);
        ui::Picture plain(figure->path(), QSize(250, 250), figure->accessibleName());
        plain.resize(figure->size());
        const QImage rest = plain.grab().toImage();
        MotionOn on;
        QTRY_COMPARE(figure->motion()->state(), QAbstractAnimation::Running);
        int shutAt = -1;
        for (int ms = 1300; ms < 16000 && shutAt < 0; ms += 10) {
            figure->motion()->setCurrentTime(ms);
            const PetFigure::Frame frame = figure->frame();
            if (frame.closed && frame.squash == 0)
                shutAt = ms;
        }
        QVERIFY2(shutAt >= 0, "no blink at rest height");
        const QImage shut = figure->grab().toImage();
        QVERIFY(shut != rest);
        const int h = rest.height();
        QCOMPARE(shut.copy(0, 0, rest.width(), h / 4), rest.copy(0, 0, rest.width(), h / 4));
        QCOMPARE(shut.copy(0, h / 2, rest.width(), h - h / 2),
                 rest.copy(0, h / 2, rest.width(), h - h / 2));
    }
};

QTEST_MAIN(PetFigureTest)
#include "pet_figure_test.moc"
