#include "app/widgets/coin_chip.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/soft_shadow.h"
#include "ui/timing/shown_motion.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Opacity changes in steps of 1/alphaSteps, so a frame repaints only when it shows.
constexpr int alphaSteps = 20;
// Room around the chip for its shadow.
constexpr int shadowRoom = 3;
constexpr int coinSize = 12;
constexpr int padding = 8;

const QColor chipFill(0xFFCB45);
const QColor chipEdge(0xC98F00);
const QColor chipInk(0x4A2F00);
const QColor coinFill(0xFFE69A);
const QColor chipShadow(90, 50, 0, 50);

QFont chipFont(QFont font) {
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

} // namespace

CoinChip::CoinChip(const QString& text, QWidget* anchor, QWidget* parent)
    : QWidget(parent), text_(text), anchor_(anchor),
      animation_(ui::ShownMotion::playOnce(this, durationMs)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    ui::hideFromScreenReaders(this);
    setFont(chipFont(font()));
    const QFontMetrics metrics(font());
    chip_ = QSize(padding + coinSize + 4 + metrics.horizontalAdvance(text_) + padding,
                  std::max(coinSize, metrics.height()) + 6);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toReal()); });
    // Drawn only while running: a change of state shows or clears the chip.
    connect(animation_, &QAbstractAnimation::stateChanged, this, [this] {
        place();
        update(dirty(chipAt(offset_)));
    });
    place();
    raise();
}

bool CoinChip::drawn() const {
    return animation_->state() == QAbstractAnimation::Running;
}

QRect CoinChip::chipAt(int offset) const {
    return QRect(QPoint(shadowRoom, shadowRoom + rise - offset), chip_);
}

QRect CoinChip::dirty(const QRect& chip) {
    return chip.adjusted(-shadowRoom, -shadowRoom, shadowRoom, shadowRoom);
}

void CoinChip::place() {
    // The anchor leaves the page when its page is replaced (the navigator keeps the focused
    // control elsewhere); the chip then stays where it was, and goes with its page.
    if (!anchor_ || !parentWidget() || !parentWidget()->isAncestorOf(anchor_))
        return;
    // Centred on the anchor, starting with the chip's middle on the anchor's top edge.
    const QPoint top = anchor_->mapTo(parentWidget(), QPoint(anchor_->width() / 2, 0));
    const QSize size(chip_.width() + 2 * shadowRoom, chip_.height() + rise + 2 * shadowRoom);
    const QRect area(top.x() - size.width() / 2,
                     top.y() + chip_.height() / 2 + shadowRoom - size.height(), size.width(),
                     size.height());
    if (geometry() != area)
        setGeometry(area);
}

void CoinChip::setProgress(qreal progress) {
    place();
    const int offset =
        int(std::lround(rise * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress)));
    // In quickly, held, then out over the second half.
    const qreal opacity = progress < 0.15  ? progress / 0.15
                          : progress < 0.5 ? 1.0
                                           : std::max(0.0, (1.0 - progress) / 0.5);
    const int alphaStep = int(std::lround(opacity * alphaSteps));
    if (offset == offset_ && alphaStep == alphaStep_)
        return;
    const QRect before = chipAt(offset_);
    offset_ = offset;
    alphaStep_ = alphaStep;
    update(dirty(before.united(chipAt(offset_))));
}

void CoinChip::paintEvent(QPaintEvent*) {
    if (!drawn() || alphaStep_ == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(qreal(alphaStep_) / alphaSteps);
    const QRectF pill = QRectF(chipAt(offset_)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    ui::SoftShadow{.color = chipShadow, .layers = 2, .drop = 1.5}.paint(painter, pill, radius);
    painter.setPen(QPen(chipEdge, 1));
    painter.setBrush(chipFill);
    painter.drawRoundedRect(pill, radius, radius);
    // A small coin, then the amount.
    const QRectF coin(pill.left() + padding, pill.center().y() - coinSize / 2.0, coinSize,
                      coinSize);
    painter.setBrush(coinFill);
    painter.drawEllipse(coin);
    painter.drawEllipse(coin.adjusted(3, 3, -3, -3));
    painter.setPen(chipInk);
    const QRectF words(coin.right() + 4, pill.top(), pill.right() - padding - coin.right() - 4,
                       pill.height());
    painter.drawText(words, Qt::AlignCenter, text_);
}
