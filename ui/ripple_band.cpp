#include "ripple_band.h"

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
    setAccessibleName(name);
    setText(name);
    connect(this, &QAbstractButton::clicked, context,
            [onPress = std::move(onPress)] { onPress(); });
}

QSize RippleBand::sizeHint() const {
    return pictureSize_;
}

void RippleBand::startRipple(QPointF centre) {
    rippleCentre_ = centre;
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
    const QPixmap pixmap = PictureCache::get(path_, pictureSize_, fit_, devicePixelRatioF());
    if (!pixmap.isNull()) {
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           pixmap);
    }
    if (rippleProgress_ >= 0) {
        const qreal reach = std::hypot(std::max(rippleCentre_.x(), width() - rippleCentre_.x()),
                                       std::max(rippleCentre_.y(), height() - rippleCentre_.y()));
        QColor ink(0, 0, 0, int(40 * (1.0 - rippleProgress_ * 0.6)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.setClipRect(rect());
        painter.drawEllipse(rippleCentre_, reach * rippleProgress_, reach * rippleProgress_);
    }
    if (hasFocus()) {
        painter.setClipping(false);
        painter.setPen(QPen(Theme::accentText(), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    }
}

} // namespace ui
