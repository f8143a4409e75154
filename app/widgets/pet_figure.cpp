#include "app/widgets/pet_figure.h"

#include "ui/resources/picture_cache.h"
#include "ui/timing/shown_motion.h"

#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The greeting waits for the page's own arrival to settle before it starts.
constexpr int greetingLeadMs = 250;
// One breath, in and out, and how far it raises his top, in logical pixels.
constexpr int breathMs = 3000;
constexpr qreal breathDepth = 2.6;
// How often his breath is drawn at most, about 15 times a second: a rise of a few pixels over a
// second and a half needs no more. A looping pause of that length keeps time for it, which
// Qt's animation timer wakes for only as it ends.
constexpr int breathFrameMs = 66;
// One blink, and the pauses between blinks, which repeat: an uneven rhythm, with a double
// blink now and then.
constexpr int blinkMs = 160;
constexpr int blinkPausesMs[] = {3400, 5200, 2600, 180};

// How far the greeting moves him at progress p (0..1): lifted and squashed in logical pixels
// (a squash presses his top down, a negative one raises it), leaning by degrees to his left
// (clockwise). Nothing at p = 0 and p = 1.
struct Pose {
    qreal lift = 0;
    qreal squash = 0;
    qreal lean = 0;
};

// Half a sine wave over from..to of p, 0 elsewhere.
qreal bump(qreal p, qreal from, qreal to) {
    if (p <= from || p >= to)
        return 0;
    return std::sin(std::numbers::pi * (p - from) / (to - from));
}

// The lift and stretch at the top of the hop stay inside the picture's top margin, hats
// included (about 8 logical pixels).
Pose greetingPose(Mood mood, qreal p) {
    switch (mood) {
    case Mood::happy: // crouches, springs up a little stretched, lands and settles
        return {7 * bump(p, 0.22, 0.78),
                4 * bump(p, 0, 0.22) - 1 * bump(p, 0.22, 0.78) + 3 * bump(p, 0.78, 1), 0};
    case Mood::neutral: // leans his head to one side, as if asking, and back past upright
        return {0, 0, 3 * bump(p, 0, 0.7) - 1 * bump(p, 0.7, 1)};
    case Mood::sad: // a breath in, then a long slow sag and back up
        return {0, -2 * bump(p, 0, 0.3) + 6 * bump(p, 0.3, 1), 0};
    }
    return {};
}

int greetingMs(Mood mood) {
    switch (mood) {
    case Mood::happy:
        return 650;
    case Mood::neutral:
        return 800;
    case Mood::sad:
        return 950;
    }
    return 800;
}

QVariantAnimation* progress(int ms, QObject* parent) {
    auto* animation = new QVariantAnimation(parent);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    return animation;
}

} // namespace

PetFigure::PetFigure(const QString& path, QSize size, const QString& altText,
                     std::optional<Mood> mood, QWidget* parent)
    : ui::Picture(path, size, altText, parent), mood_(mood) {
    const Mood greeting = mood.value_or(Mood::neutral);
    auto* life = new QSequentialAnimationGroup;
    life->addPause(greetingLeadMs);
    greeting_ = progress(greetingMs(greeting), life);
    life->addAnimation(greeting_);

    auto* idle = new QParallelAnimationGroup(life);
    breath_ = new QPauseAnimation(breathFrameMs, idle);
    breath_->setLoopCount(-1);
    idle->addAnimation(breath_);
    auto* blinks = new QSequentialAnimationGroup(idle);
    for (int pause : blinkPausesMs) {
        blinks->addPause(pause);
        auto* lid = new QVariantAnimation(blinks);
        // 0 open, 1 shut: shut for the middle of the blink.
        lid->setStartValue(0.0);
        lid->setKeyValueAt(0.2, 1.0);
        lid->setKeyValueAt(0.8, 1.0);
        lid->setEndValue(0.0);
        lid->setDuration(blinkMs);
        blinks->addAnimation(lid);
        lids_.push_back(lid);
    }
    blinks->setLoopCount(-1);
    idle->addAnimation(blinks);
    life->addAnimation(idle);

    connect(greeting_, &QVariantAnimation::valueChanged, this, &PetFigure::step);
    connect(breath_, &QAbstractAnimation::currentLoopChanged, this, &PetFigure::step);
    for (QVariantAnimation* lid : lids_)
        connect(lid, &QVariantAnimation::valueChanged, this, &PetFigure::step);
    // Held still or paused, he may have to go back to rest.
    connect(life, &QAbstractAnimation::stateChanged, this, &PetFigure::step);
    // The closed-eye picture is decoded ahead of the first blink, off the UI thread, once he
    // has greeted: nothing before the pet screen's first frame waits for it.
    connect(idle, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State now) {
        if (now != QAbstractAnimation::Running || overlayLooked_)
            return;
        overlayLooked_ = true;
        overlay_ = overlayOf(this->path());
        if (overlay_.isEmpty())
            qWarning("No closed-eye picture for %s: Patches does not blink",
                     qPrintable(this->path()));
        else
            ui::PictureCache::prefetch(overlay_, devicePixelRatioF());
    });
    motion_ = new ui::ShownMotion(life, this);
}

QString PetFigure::overlayOf(const QString& path) {
    return ui::PictureCache::variant(path, QStringLiteral("-blink"));
}

QAbstractAnimation* PetFigure::motion() const {
    return motion_->animation();
}

QRect PetFigure::pictureBox() const {
    const QSize box = drawnBox();
    return QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box)
        .adjusted(-1, -1, 1, 1)
        .intersected(rect());
}

PetFigure::Frame PetFigure::frameNow() const {
    const QAbstractAnimation* life = motion();
    if (!ui::ShownMotion::enabled() || !life || life->state() == QAbstractAnimation::Stopped)
        return {};
    const qreal ratio = devicePixelRatioF();
    const qreal high = drawnBox().height() * ratio;
    const Pose pose =
        greetingPose(mood_.value_or(Mood::neutral), greeting_->currentValue().toDouble());
    const qint64 breathed =
        qint64(breath_->currentLoop()) * breathFrameMs + breath_->currentLoopTime();
    const qreal breath = qreal(breathed % breathMs) / breathMs;
    const qreal rise = breathDepth * (1 - std::cos(2 * std::numbers::pi * breath)) / 2;
    Frame frame;
    frame.lift = int(std::lround(pose.lift * ratio));
    frame.squash = int(std::lround((pose.squash - rise) * ratio));
    frame.lean = int(std::lround(std::sin(pose.lean * std::numbers::pi / 180) * high));
    for (const QVariantAnimation* lid : lids_)
        frame.closed = frame.closed || lid->currentValue().toDouble() >= 0.5;
    if (overlay_.isEmpty())
        frame.closed = false;
    return frame;
}

void PetFigure::step() {
    const Frame now = frameNow();
    if (now == frame_)
        return;
    frame_ = now;
    update(pictureBox());
}

void PetFigure::paintEvent(QPaintEvent* event) {
    if (!moving()) {
        ui::Picture::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QPixmap picture = ui::PictureCache::get(path(), drawnBox(), ui::Fit::contain, ratio);
    if (picture.isNull())
        return;
    // Drawn where the rest picture is, then moved about the middle of its bottom edge.
    const QSizeF shown = picture.deviceIndependentSize();
    const QPointF at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    const QPointF foot(at.x() + shown.width() / 2, at.y() + shown.height());
    const qreal high = shown.height() * ratio;
    QTransform move;
    move.translate(foot.x(), foot.y() - frame_.lift / ratio);
    if (frame_.lean != 0)
        move.rotateRadians(std::asin(std::clamp(frame_.lean / high, -1.0, 1.0)));
    if (frame_.squash != 0) {
        // Pressed down he spreads a little, raised he narrows.
        const qreal down = (high - frame_.squash) / high;
        move.scale(1 + (1 - down) / 2, down);
    }
    move.translate(-foot.x(), -foot.y());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(move, true);
    painter.drawPixmap(at, picture);
    if (frame_.closed) {
        const QPixmap shut = ui::PictureCache::get(overlay_, drawnBox(), ui::Fit::contain, ratio);
        if (!shut.isNull())
            painter.drawPixmap(at, shut);
    }
}
