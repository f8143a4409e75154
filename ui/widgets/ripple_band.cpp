#include "ui/widgets/ripple_band.h"

#include "ui/style/focus_ring.h"
#include "ui/style/soft_shadow.h"
#include "ui/style/theme.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/key_press.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

namespace ui {

RippleBand::RippleBand(const QString& path, QSize pictureSize, Fit fit, const QString& name,
                       std::function<void()> onPress, QWidget* parent)
    : QAbstractButton(parent), path_(path), pictureSize_(pictureSize), fit_(fit) {
    setFixedHeight(pictureSize.height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(name);
    setText(name);
    connect(this, &QAbstractButton::clicked, this, std::move(onPress));
}

QSize RippleBand::sizeHint() const {
    return pictureSize_;
}

void RippleBand::setRippleProgress(qreal progress) {
    rippleProgress_ = progress;
    update();
}

void RippleBand::startRipple(QPointF centre) {
    rippleCentre_ = centre;
    if (ripple_) {
        ripple_->restart();
        return;
    }
    auto* animation = new QPropertyAnimation(this, "rippleProgress");
    animation->setDuration(550);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // Held still, the band is at rest: no ripple.
    connect(animation, &QAbstractAnimation::stateChanged, this, [this] {
        if (!ShownMotion::enabled())
            setRippleProgress(1);
    });
    ripple_ = new ShownMotion(animation, this);
}

void RippleBand::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        startRipple(event->position());
    QAbstractButton::mousePressEvent(event);
}

void RippleBand::keyPressEvent(QKeyEvent* event) {
    const auto rippleFromCentre = [this] { startRipple(QPointF(width() / 2.0, height() / 2.0)); };
    if (!pressOnKey(this, event, true, rippleFromCentre))
        QAbstractButton::keyPressEvent(event);
}

void RippleBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = underMouse() || isDown();
    const bool focusRing = FocusRing::shownOn(this);
    // The picture stands as a raised disc: a soft shadow under it, deeper under the pointer.
    // The band is no taller than the picture, so the disc stays put and every ring around it
    // is drawn whole inside the band.
    const QPointF centre(width() / 2.0, height() / 2.0);
    const qreal radius = std::min(pictureSize_.width(), pictureSize_.height()) * 0.47;
    // The largest ring of the given pen width that the band shows whole, at most at radius.
    const auto ringRadius = [&](qreal wanted, qreal penWidth) {
        const qreal room = std::min(centre.y(), height() - centre.y()) - penWidth / 2 - 1;
        return std::min(wanted, room);
    };
    const SoftShadow shadow{.color = hovered ? Theme::colours().pictureShadowLifted
                                             : Theme::colours().pictureShadow,
                            .layers = 4,
                            .drop = 3,
                            .spread = {1, 1}};
    shadow.paint(painter, QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                 radius);
    painter.setPen(Qt::NoPen);
    if (hovered) {
        constexpr qreal glow = 4;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::paleTint(200), glow));
        const qreal r = ringRadius(radius + 3, glow);
        painter.drawEllipse(centre, r, r);
        painter.setPen(Qt::NoPen);
    }
    const QPixmap pixmap = PictureCache::get(path_, pictureSize_, fit_, devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(centre - QPointF(shown.width() / 2, shown.height() / 2), pixmap);
    }
    if (rippleProgress_ < 1) {
        // A circle from the press point that spreads until it covers the band, fading as it
        // goes; the band's edges cut it.
        const qreal reach = std::hypot(std::max(rippleCentre_.x(), width() - rippleCentre_.x()),
                                       std::max(rippleCentre_.y(), height() - rippleCentre_.y()));
        const qreal fade = 1.0 - rippleProgress_;
        QColor ripple = Theme::colours().ripple;
        ripple.setAlpha(int(std::lround(ripple.alpha() * fade * fade)));
        painter.setBrush(ripple);
        painter.setClipRect(rect());
        const qreal r = reach * rippleProgress_;
        painter.drawEllipse(rippleCentre_, r, r);
        painter.setClipping(false);
    }
    if (focusRing) {
        constexpr qreal ring = 3;
        painter.setPen(QPen(Theme::primaryFill(), ring));
        painter.setBrush(Qt::NoBrush);
        const qreal r = ringRadius(radius + 4, ring);
        painter.drawEllipse(centre, r, r);
    }
}

} // namespace ui
