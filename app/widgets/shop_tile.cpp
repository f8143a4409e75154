#include "app/widgets/shop_tile.h"

#include "app/widgets/sparkle.h"
#include "ui/style/soft_shadow.h"
#include "ui/style/theme.h"
#include "ui/widgets/ripple_band.h"

#include <QPainter>

#include <algorithm>

namespace {

// Above the label, inside the backing.
constexpr int topPadding = 3;
// How far the label reaches down over the band: the band's top edge above its picture's disc.
constexpr int overlap = 4;
// Below the band, inside the backing, and then the backing's shadow.
constexpr int bottomPadding = 1;
constexpr int shadowRoom = 3;
constexpr int radius = 14;
// The sparkle's square: the picture and a little around it.
constexpr int sparkleSpan = 190;

} // namespace

ShopTile::ShopTile(QWidget* caption, ui::RippleBand* band, QWidget* parent)
    : QWidget(parent), caption_(caption), band_(band) {
    caption_->setParent(this);
    band_->setParent(this);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Label first: the band is stacked over it, so its ripple, rings and tint show whole.
    band_->raise();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int ShopTile::preferredHeight() const {
    return topPadding + caption_->sizeHint().height() - overlap + band_->sizeHint().height() +
           bottomPadding + shadowRoom;
}

QSize ShopTile::sizeHint() const {
    return QSize(std::max(caption_->sizeHint().width(), band_->sizeHint().width()),
                 preferredHeight());
}

QSize ShopTile::minimumSizeHint() const {
    return QSize(std::max(caption_->minimumSizeHint().width(), band_->minimumSizeHint().width()),
                 preferredHeight());
}

QPoint ShopTile::pictureCentre() const {
    return band_->geometry().center();
}

void ShopTile::resizeEvent(QResizeEvent*) {
    const int captionHeight = caption_->sizeHint().height();
    caption_->setGeometry(0, topPadding, width(), captionHeight);
    band_->setGeometry(0, topPadding + captionHeight - overlap, width(),
                       band_->sizeHint().height());
    if (sparkle_)
        sparkle_->setCentre(pictureCentre());
}

void ShopTile::sparkle() {
    delete sparkle_;
    sparkle_ = new Sparkle(pictureCentre(), sparkleSpan, this);
}

void ShopTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(inset + 0.5, 0.5, -inset - 0.5, -shadowRoom - 0.5);
    ui::SoftShadow{.color = ui::Theme::colours().cardShadow, .layers = 3, .drop = 1}.paint(
        painter, face, radius);
    painter.setPen(QPen(ui::Theme::colours().cardEdge, 1));
    painter.setBrush(ui::Theme::colours().cardFace);
    painter.drawRoundedRect(face, radius, radius);
}
