/*
 * Draws small animated lights over a backdrop picture, with deciding what to show kept apart from
 * painting it. A frame callback turns elapsed time into a coarse brightness step and pixel offset
 * per light, stores them, and asks for a repaint of the boxes whose stored look changed. Painting
 * reads those stored looks and no clock, so a repaint for another reason shows the same frame.
 * Both sides place lights through the same transform and box functions, which must cover what is
 * painted or stale pixels would remain.
 */
#include "app/widgets/night_scene.h"

#include "app/widgets/scene_art.h"
#include "ui/timing/shown_motion.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int frameMs = 160; // about 6 drawn frames a second at most: a slow glow needs no more
constexpr qreal easeInMs = 2500;

// A firefly: a wider glow of its own colours laid over the picture's, in steps up to
// fireflyTop, drifting up to driftPx logical pixels each way.
constexpr int fireflySteps = 5;
constexpr qreal fireflyTop = 0.7;
constexpr qreal glowScale = 1.5;
constexpr qreal driftPx = 3;
// These periods and those in twinkleMs all divide 24000 ms, so once eased in the scene repeats
// every 24 s, exactly 150 frames.
constexpr std::array pulseMs{4000, 6000, 8000};
constexpr std::array driftXMs{8000, 12000, 24000};
constexpr std::array driftYMs{6000, 8000, 12000};

// A star that twinkles (the larger ones): a brief halo and cross, once a period.
constexpr float twinkleRadius = 1.8f;
constexpr int starSteps = 4;
constexpr qreal starTop = 0.9;
constexpr std::array twinkleMs{6000, 8000, 12000};
constexpr qreal twinkleShare = 0.16; // of its period a twinkle lasts
constexpr qreal starReach = 3.5;     // the cross's half length, in the star's radii

// A spread-out phase in [0, 1) for light i.
qreal phaseOf(std::size_t i, int salt) {
    // Successive lights land far apart: with salt 0 the first three phases are about 0.618, 0.236
    // and 0.854. Each salt shifts the sequence, so one light's pulse and drifts do not start
    // together.
    const qreal x = (i + 1) * 0.6180339887 + salt * 0.4142135624;
    return x - std::floor(x);
}

qreal wave(qreal ms, int periodMs, qreal phase) {
    return std::sin(2 * std::numbers::pi * (ms / periodMs + phase));
}

// A star's drawn radius: its own, but never below a pixel, so a twinkle always shows.
qreal starRadius(const sceneArt::Light& star, qreal unitPx) {
    return std::max<qreal>(star.r * unitPx, 1.2);
}

} // namespace

NightScene::NightScene(QWidget* content, QWidget* parent)
    : ui::Backdrop("assets/images/Background.png", content, parent),
      fireflies_(sceneArt::fireflies.size()) {
    for (std::size_t i = 0; i < sceneArt::stars.size(); ++i)
        if (sceneArt::stars[i].r >= twinkleRadius)
            twinkling_.push_back(int(i));
    // stars_ runs parallel to twinkling_, not to sceneArt::stars, so it is sized after the
    // selection and before frames are requested.
    stars_.resize(twinkling_.size());
    ui::ShownMotion::everyFrame(this, frameMs, [this](qint64 ms) { advance(ms); });
}

// The left factor applies first: units scale to the scene's size, then the scene is placed in the
// widget. Callers take m11() as the length of one unit.
QTransform NightScene::unitsToWidget() const {
    const QSizeF scene = sceneSize();
    return QTransform::fromScale(scene.width() / sceneArt::nightWidth,
                                 scene.height() / sceneArt::nightHeight) *
           sceneTransform();
}

// The box allows for the full drift both ways, not the current one, so a single update covers the
// old and new positions. With r 4 and one pixel per unit, the reach is 6 + 3 + 1 = 10.
QRect NightScene::fireflyBox(int i, const QTransform& units) const {
    const sceneArt::Light& fly = sceneArt::fireflies[i];
    const QPointF centre = units.map(QPointF(fly.x, fly.y));
    const qreal reach = glowScale * fly.r * units.m11() + driftPx + 1;
    return QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)).toAlignedRect();
}

// Here i indexes twinkling_. The cross sets the reach, as the halo extends just 2.5 radii.
QRect NightScene::starBox(int i, const QTransform& units) const {
    const sceneArt::Light& star = sceneArt::stars[twinkling_[i]];
    const QPointF centre = units.map(QPointF(star.x, star.y));
    const qreal reach = starReach * starRadius(star, units.m11()) + 1;
    return QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)).toAlignedRect();
}

void NightScene::advance(qint64 ms) {
    const qint64 frame = ms / frameMs;
    if (frame == frame_)
        return;
    frame_ = frame;
    // Looks are computed from the frame's start, not from ms. At frame 0 ease is 0, so every step
    // is 0; ease reaches 1 at frame 16 (2560 ms).
    const qreal t = qreal(frame) * frameMs;
    const qreal ease = std::min<qreal>(1, t / easeInMs);
    const qreal ratio = devicePixelRatioF();
    const QTransform units = unitsToWidget();
    const QRect area = rect();
    for (std::size_t i = 0; i < fireflies_.size(); ++i) {
        Look look;
        const qreal glow = 0.5 - 0.5 * wave(t, pulseMs[i % pulseMs.size()], phaseOf(i, 0));
        look.step = int(std::lround(ease * glow * fireflySteps));
        // A dark firefly keeps a zero drift, so it compares equal from frame to frame and its
        // unseen movement causes no repaint.
        if (look.step > 0) {
            const qreal dx = ease * driftPx * wave(t, driftXMs[i % 3], phaseOf(i, 1));
            const qreal dy = ease * driftPx * wave(t, driftYMs[(i + 1) % 3], phaseOf(i, 2));
            look.drift = QPoint(int(std::lround(dx * ratio)), int(std::lround(dy * ratio)));
        }
        if (look == fireflies_[i])
            continue;
        fireflies_[i] = look;
        if (const QRect box = fireflyBox(int(i), units) & area; !box.isEmpty())
            update(box);
    }
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const int period = twinkleMs[i % twinkleMs.size()];
        const qreal at = t / period + phaseOf(i, 3);
        // A 6000 ms period twinkles for 960 ms. At 0.04 of the period into is 0.25, sparkle 0.5
        // and, fully eased, the step 2 of 4.
        const qreal into = (at - std::floor(at)) / twinkleShare; // 0 to 1 while it twinkles
        const qreal sparkle = into < 1 ? std::pow(std::sin(std::numbers::pi * into), 2) : 0;
        Look look;
        look.step = int(std::lround(ease * sparkle * starSteps));
        if (look == stars_[i])
            continue;
        stars_[i] = look;
        if (const QRect box = starBox(int(i), units) & area; !box.isEmpty())
            update(box);
    }
}

void NightScene::paintEvent(QPaintEvent* event) {
    ui::Backdrop::paintEvent(event);
    const auto lit = [](const Look& look) { return look.step > 0; };
    if (std::none_of(fireflies_.begin(), fireflies_.end(), lit) &&
        std::none_of(stars_.begin(), stars_.end(), lit))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The backdrop has just been painted over this area, so every lit light touching it is
    // redrawn, including neighbours whose own look did not change.
    const QRect dirty = event->rect();
    const QTransform units = unitsToWidget();
    const qreal unitPx = units.m11();
    const qreal ratio = devicePixelRatioF();

    for (std::size_t i = 0; i < fireflies_.size(); ++i) {
        const Look& look = fireflies_[i];
        if (look.step == 0 || !fireflyBox(int(i), units).intersects(dirty))
            continue;
        const sceneArt::Light& fly = sceneArt::fireflies[i];
        // Drift is stored in device pixels and divided back here: at ratio 2, a stored 3 moves the
        // glow 1.5 logical pixels.
        const QPointF centre = units.map(QPointF(fly.x, fly.y)) + QPointF(look.drift) / ratio;
        const qreal radius = glowScale * fly.r * unitPx;
        const qreal strength = fireflyTop * look.step / fireflySteps;
        QRadialGradient glow(centre, radius);
        for (const sceneArt::Stop& stop : sceneArt::fireflyGlow) {
            QColor colour = QColor::fromRgb(stop.rgb);
            colour.setAlphaF(float(stop.alpha * strength));
            glow.setColorAt(stop.offset, colour);
        }
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }

    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const Look& look = stars_[i];
        if (look.step == 0 || !starBox(int(i), units).intersects(dirty))
            continue;
        const sceneArt::Light& star = sceneArt::stars[twinkling_[i]];
        const QPointF centre = units.map(QPointF(star.x, star.y));
        const qreal radius = starRadius(star, unitPx);
        QColor colour = QColor::fromRgb(sceneArt::starRgb);
        colour.setAlphaF(float(starTop * look.step / starSteps));
        QColor clear = colour;
        clear.setAlpha(0);
        QRadialGradient halo(centre, 2.5 * radius);
        halo.setColorAt(0, colour);
        halo.setColorAt(1, clear);
        // The previous star left its ray pen set, which would outline this halo.
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(centre, 2.5 * radius, 2.5 * radius);
        QColor ray = colour;
        ray.setAlphaF(colour.alphaF() * 0.7f);
        // The 0.6 minimum width takes over below a radius of 1.5.
        painter.setPen(QPen(ray, std::max<qreal>(0.6, radius * 0.4), Qt::SolidLine, Qt::RoundCap));
        const qreal reach = starReach * radius;
        painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
        painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
    }
}
