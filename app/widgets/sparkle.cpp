/*
 * Draws a fixed set of stars whose sizes follow one animation. Each new value goes through
 * setProgress, which stores a size per star in halfRadii_ and requests a repaint of just the boxes
 * whose size changed. paintEvent draws from those stored sizes and takes each centre from starBox,
 * so the drawing and the repainted area stay in step.
 */
#include "app/widgets/sparkle.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/timing/shown_motion.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

struct Star {
    QPointF at;   // from the middle, in parts of half the span
    qreal radius; // at its largest, in logical pixels
    qreal start;  // when it begins, in parts of the run
};

// Around the picture's rim and over its upper part, below its label, each growing and shrinking
// over half the run, one after another.
constexpr std::array<Star, Sparkle::starCount> stars{{
    {{-0.60, -0.55}, 15, 0.0},
    {{0.62, -0.50}, 12, 0.12},
    {{0.80, 0.30}, 16, 0.24},
    {{-0.78, 0.28}, 12, 0.36},
    {{0.28, -0.60}, 11, 0.48},
}};
constexpr qreal starLife = 0.5;

const QColor starFill(0xFFD54A);
const QColor starEdge(0xC98400);
const QColor starCore(0xFFFBEA);

// The star's radius at progress, 0 outside its life.
qreal radiusAt(const Star& star, qreal progress) {
    // u runs from 0 to 1 over this star's own life: with a start of 0.12, progress 0.37 gives u =
    // 0.5, where the sine peaks and the radius is the full 12. The last star ends at 0.48 + 0.5 =
    // 0.98.
    const qreal u = (progress - star.start) / starLife;
    if (u <= 0 || u >= 1)
        return 0;
    return star.radius * std::sin(std::numbers::pi * u);
}

QPainterPath starPath(QPointF centre, qreal radius) {
    QPainterPath path;
    const qreal waist = radius * 0.34;
    for (int k = 0; k < 8; ++k) {
        // Eight corners 45 degrees apart, the first straight up because y grows downwards; even
        // ones are tips, odd ones the waist between them.
        const qreal angle = k * std::numbers::pi / 4 - std::numbers::pi / 2;
        const qreal r = k % 2 == 0 ? radius : waist;
        const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

Sparkle::Sparkle(QPoint centre, int span, QWidget* parent)
    : QWidget(parent), animation_(ui::ShownMotion::playOnce(this, durationMs)), span_(span) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ui::hideFromScreenReaders(this);
    setCentre(centre);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toReal()); });
    // Drawn only while running: a change of state shows or clears the stars.
    connect(animation_, &QAbstractAnimation::stateChanged, this, [this] {
        // setProgress repaints only on a changed size, so pausing or resuming at the same size
        // needs this request.
        for (int i = 0; i < starCount; ++i)
            if (halfRadii_[std::size_t(i)] > 0)
                update(starBox(i));
    });
    raise();
}

void Sparkle::setCentre(QPoint centre) {
    setGeometry(centre.x() - span_ / 2, centre.y() - span_ / 2, span_, span_);
}

bool Sparkle::drawn() const {
    return animation_->state() == QAbstractAnimation::Running;
}

QRect Sparkle::starBox(int i) const {
    const Star& star = stars[std::size_t(i)];
    const QPointF centre = QPointF(span_ / 2.0, span_ / 2.0) + star.at * (span_ / 2.0);
    // The 2 extra pixels leave room for the outline and for cutting the centre to whole pixels. At
    // a span of 190 the first star's centre (38, 42.75) and r = 17 give a box from (21, 25), 35
    // pixels square.
    const int r = int(std::ceil(star.radius)) + 2;
    return QRect(int(centre.x()) - r, int(centre.y()) - r, 2 * r + 1, 2 * r + 1);
}

void Sparkle::setProgress(qreal progress) {
    for (int i = 0; i < starCount; ++i) {
        // Rounded to half pixels, small steps of progress often give the same number and cost no
        // repaint.
        const int half = int(std::lround(2 * radiusAt(stars[std::size_t(i)], progress)));
        if (half != halfRadii_[std::size_t(i)]) {
            halfRadii_[std::size_t(i)] = half;
            update(starBox(i));
        }
    }
}

void Sparkle::paintEvent(QPaintEvent*) {
    if (!drawn())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < starCount; ++i) {
        const qreal radius = halfRadii_[std::size_t(i)] / 2.0;
        if (radius < 1)
            continue;
        const QPointF centre = QRectF(starBox(i)).center();
        painter.setPen(QPen(starEdge, 1));
        painter.setBrush(starFill);
        painter.drawPath(starPath(centre, radius));
        painter.setPen(Qt::NoPen);
        painter.setBrush(starCore);
        painter.drawEllipse(centre, radius * 0.22, radius * 0.22);
    }
}
