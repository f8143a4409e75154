// The scenes behind the screens breathe while they are seen: the night scene's fireflies and
// stars, the meadow's clouds. They change only their own few pixels (never a control's or a
// text's), repaint only small boxes, and run no animation once their window is minimised or
// hidden, or their page is covered.
#include "app/widgets/night_scene.h"
#include "app/widgets/scene_art.h"
#include "app/widgets/stage.h"
#include "tests/support/game_harness.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/picture.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Where the window's pixels differ between two grabs of it.
QRegion changed(const QImage& before, const QImage& after) {
    QRegion region;
    for (int y = 0; y < before.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            if (a[x] != b[x])
                region += QRect(x, y, 1, 1);
    }
    return region;
}

QImage grabbed(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window once what a press or a resize set going has settled (held still).
QImage settled(QWidget& window) {
    QImage last = grabbed(window);
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        QImage now = grabbed(window);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// The rectangles, in logical window pixels, that no decoration may change: every control,
// text and picture on the page.
QList<QRect> stillParts(QWidget* page) {
    QList<QRect> parts;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) ||
            !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
              qobject_cast<QLabel*>(w) || qobject_cast<ui::Picture*>(w)))
            continue;
        parts << QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }
    return parts;
}

// Near the night scene's lights, in the scene's coordinates: each light's own spot and a few
// pixels around it.
QRegion nearLights(const NightScene* scene) {
    const QSizeF size = scene->sceneSize();
    const QTransform units = QTransform::fromScale(size.width() / sceneArt::nightWidth,
                                                   size.height() / sceneArt::nightHeight) *
                             scene->sceneTransform();
    const qreal px = units.m11();
    QRegion near;
    const auto add = [&](const sceneArt::Light& light, qreal reach) {
        const QPointF c = units.map(QPointF(light.x, light.y));
        near += QRectF(c - QPointF(reach, reach), c + QPointF(reach, reach)).toAlignedRect();
    };
    for (const sceneArt::Light& fly : sceneArt::fireflies)
        add(fly, 2 * fly.r * px + 6);
    for (const sceneArt::Light& star : sceneArt::stars)
        add(star, 4 * std::max<qreal>(star.r * px, 1.2) + 3);
    return near;
}

// Collects what a widget is asked to repaint.
class Repaints : public QObject {
public:
    explicit Repaints(QWidget* watched) { watched->installEventFilter(this); }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                rects << r;
        return false;
    }
};

// The running animations in a widget tree.
int running(const QObject* root) {
    const auto all = root->findChildren<QAbstractAnimation*>();
    return int(std::count_if(all.begin(), all.end(), [](const QAbstractAnimation* a) {
        return a->state() == QAbstractAnimation::Running;
    }));
}

// Waits until the window looks different from rest, up to ten seconds.
QImage nextLook(QWidget& window, const QImage& rest) {
    QImage now;
    for (int waited = 0; waited < 10000; waited += 250) {
        QTest::qWait(250);
        now = grabbed(window);
        if (now != rest)
            break;
    }
    return now;
}

} // namespace

class SceneMotionTest : public QObject {
    Q_OBJECT

private slots:
    void theNightSceneMovesOnlyItsLights_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("login") << QSize(480, 672) << QStringList();
        QTest::newRow("login, maximised") << QSize(1920, 1030) << QStringList();
        QTest::newRow("sign-up") << QSize(480, 672) << QStringList{"Don't have an account?"};
    }

    void theNightSceneMovesOnlyItsLights() {
        QFETCH(QSize, size);
        QFETCH(QStringList, presses);
        GameHarness game(size);
        QCOMPARE(game.follow(presses), QString());
        auto* scene = game.page()->findChild<NightScene*>();
        QVERIFY(scene);
        const QImage rest = settled(game.window());
        QCOMPARE(running(&game.window()), 0);

        MotionOn motion;
        QCOMPARE(running(&game.window()), 1);
        Repaints repaints(scene);
        QImage frame = nextLook(game.window(), rest);
        QVERIFY2(frame != rest, "the scene stayed still while seen");
        for (int i = 0; i < 3; ++i, frame = grabbed(game.window())) {
            const QRegion moved = changed(rest, frame);
            const QRegion stray =
                moved - nearLights(scene).translated(scene->mapTo(scene->window(), QPoint(0, 0)));
            QVERIFY2(stray.isEmpty(), qPrintable(QString("changed away from the lights near %1,%2")
                                                     .arg(stray.boundingRect().x())
                                                     .arg(stray.boundingRect().y())));
            for (const QRect& part : stillParts(game.page()))
                QVERIFY2(!moved.intersects(part), "a control or text changed");
            QTest::qWait(400);
        }
        // Repaints are of single lights, never of the scene.
        QVERIFY(!repaints.rects.isEmpty());
        const QRegion lights = nearLights(scene);
        for (const QRect& r : std::as_const(repaints.rects))
            if (r != scene->rect()) // the grabs paint it all
                QVERIFY2((QRegion(r) - lights).isEmpty(), "a repaint away from the lights");
    }

    void theMeadowsCloudsDriftInTheSky() {
        GameHarness game(QSize(1920, 1030));
        QVERIFY(game.press("Login"));
        auto* stage = game.page()->findChild<Stage*>();
        QVERIFY(stage);
        const QImage rest = settled(game.window());

        MotionOn motion;
        // What moves of its own over the meadow (Patches, the meter) is left out.
        QRegion others;
        for (const ui::ShownMotion* m : game.page()->findChildren<ui::ShownMotion*>())
            if (const auto* w = qobject_cast<const QWidget*>(m->parent()); w && w != stage)
                others += QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        QRegion moved;
        for (int waited = 0; waited < 10000 && moved.isEmpty(); waited += 250) {
            QTest::qWait(250);
            moved = changed(rest, grabbed(game.window())) - others;
        }
        QVERIFY2(!moved.isEmpty(), "the clouds stayed still while seen");
        for (const QRect& part : stillParts(game.page()))
            QVERIFY2(!moved.intersects(part), "a control or text changed");
        // Only the sky changes: nothing below the highest hilltop, 300 of the picture's 900
        // pixels above its ground at 450, drawn 1.2 times as large in this window.
        auto* anchor = game.page()->findChild<ui::Picture*>();
        QVERIFY(anchor);
        const int ground = anchor->mapTo(anchor->window(), QPoint(0, anchor->height())).y();
        QVERIFY(moved.boundingRect().bottom() < ground - int((450 - 330) * 1.2));
    }

    void nothingRunsUnseen() {
        GameHarness game;
        MotionOn motion;
        QCOMPARE(running(&game.window()), 1);
        game.window().showMinimized();
        QTRY_COMPARE(running(&game.window()), 0);
        game.window().showNormal();
        QTRY_COMPARE(running(&game.window()), 1);
        game.window().hide();
        QCOMPARE(running(&game.window()), 0);
        game.window().show();
        QTRY_COMPARE(running(&game.window()), 1);
        // Only the top page moves: the sign-up screen's scene runs, the login screen's is gone
        // or still.
        QVERIFY(game.press("Don't have an account?"));
        QTRY_COMPARE(running(&game.window()), 1);
        QCOMPARE(running(game.page()), 1);
        // Held still, nothing runs.
        ui::ShownMotion::setEnabled(false);
        QCOMPARE(running(&game.window()), 0);
    }
};

QTEST_MAIN(SceneMotionTest)
#include "scene_motion_test.moc"
