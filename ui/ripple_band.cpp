/*
 * A button that shows a picture as a raised disc in the middle of a band that stretches sideways,
 * and answers a press with a spreading ripple. A left press starts the ripple where the pointer
 * is, a key press in the middle. The animation only writes rippleProgress_ and asks for a repaint;
 * paintEvent() turns that into a circle. Painting goes from the shadow up to the focus ring, which
 * comes last so that neither picture nor ripple covers it.
 */
#include "ripple_band.h"

#include "focus_ring.h"
#include "key_press.h"
#include "theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace ui {

RippleBand::RippleBand(const QString& path, QSize pictureSize, Fit fit, const QString& name,
                       QObject* context, std::function<void()> onPress, QWidget* parent)
    : QAbstractButton(parent), path_(path), pictureSize_(pictureSize), fit_(fit) {
    setFixedHeight(pictureSize.height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Repaints the button when the pointer enters or leaves, which the lift and glow in
    // paintEvent() rely on.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(name);
    setText(name);
    // With context as the receiver, the connection ends when context is destroyed, so onPress is
    // not called after that.
    connect(this, &QAbstractButton::clicked, context,
            [onPress = std::move(onPress)] { onPress(); });
}

QSize RippleBand::sizeHint() const {
    return pictureSize_;
}

void RippleBand::startRipple(QPointF centre) {
    rippleCentre_ = centre;
    // Two animations running at once would both write rippleProgress_.
    if (ripple_)
        ripple_->stop();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(450);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        rippleProgress_ = value.toDouble();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // A negative progress means no ripple, and paintEvent() then skips it.
        rippleProgress_ = -1;
        update();
    });
    ripple_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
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
    // The picture stands as a raised disc: a soft shadow under it, lifted a little and glowing
    // under the pointer.
    const qreal lift = hovered ? 3 : 0;
    const QPointF centre(width() / 2.0, height() / 2.0 - lift);
    const qreal radius = std::min(pictureSize_.width(), pictureSize_.height()) * 0.47;
    painter.setPen(Qt::NoPen);
    // Largest and faintest first: without hover the alpha goes 8, 16, 24, 32 inwards. Adding lift
    // back to the offset keeps the shadow in place while the disc rises.
    for (int step = 4; step >= 1; --step) {
        painter.setBrush(QColor(90, 50, 20, (hovered ? 12 : 8) * (5 - step)));
        painter.drawEllipse(centre + QPointF(0, 2 + lift + step), radius + step, radius + step);
    }
    if (hovered) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::tint(200), 6));
        // The 6 wide pen centred at radius + 3 covers radius to radius + 6, just outside the disc.
        painter.drawEllipse(centre, radius + 3, radius + 3);
        painter.setPen(Qt::NoPen);
    }
    const QPixmap pixmap = PictureCache::get(path_, pictureSize_, fit_, devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(centre - QPointF(shown.width() / 2, shown.height() / 2), pixmap);
    }
    if (rippleProgress_ >= 0) {
        // Distance to the farthest corner, so the full ripple covers the band: in 300 by 100, a
        // press at (60, 30) gives hypot(240, 70) = 250.
        const qreal reach = std::hypot(std::max(rippleCentre_.x(), width() - rippleCentre_.x()),
                                       std::max(rippleCentre_.y(), height() - rippleCentre_.y()));
        QColor ink(0, 0, 0, int(40 * (1.0 - rippleProgress_ * 0.6)));
        painter.setBrush(ink);
        painter.setClipRect(rect());
        painter.drawEllipse(rippleCentre_, reach * rippleProgress_, reach * rippleProgress_);
        painter.setClipping(false);
    }
    if (focusRing) {
        painter.setPen(QPen(Theme::accentText(), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius + 4, radius + 4);
    }
}

} // namespace ui
