/*
 * Draws a cached pixmap centred in a widget that can shrink below the picture's size but not grow
 * past it. Layouts get a proportional height from heightForWidth(), and paintEvent() asks the
 * cache for a pixmap to fit drawnBox().
 */
#include "ui/widgets/picture.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/resources/picture_cache.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Picture::Picture(const QString& path, QSize size, const QString& altText, QWidget* parent)
    : QWidget(parent), path_(path), size_(size) {
    setMinimumSize(1, 1);
    setMaximumSize(size);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Screen readers present a picture as a graphic, named by its alt text.
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(altText);
    setAttribute(Qt::WA_TranslucentBackground);
}

int Picture::heightForWidth(int w) const {
    // A width of zero or less must not reach the division below. A size of 320 by 200 at w = 160
    // gives 100; a very flat picture still gets a height of 1.
    if (size_.width() <= 0 || w >= size_.width())
        return size_.height();
    return std::max(1, size_.height() * w / size_.width());
}

QSize Picture::drawnBox() const {
    // Bounding by size_ prevents enlarging. A 320 by 200 picture in a 160 by 150 widget gets a box
    // of 160 by 100.
    return size_.scaled(size().boundedTo(size_), Qt::KeepAspectRatio);
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = PictureCache::get(path_, drawnBox(), Fit::contain, devicePixelRatioF());
    if (pixmap.isNull())
        return;
    // Centring needs logical units: the pixmap's raw pixel size is larger on a high-density
    // screen.
    const QSizeF shown = pixmap.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       pixmap);
}

} // namespace ui
