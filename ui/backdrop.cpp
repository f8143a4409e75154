#include "backdrop.h"

#include "picture_cache.h"

#include <QPainter>

namespace ui {

Backdrop::Backdrop(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap pixmap = PictureCache::get(path_, size(), Fit::cover, devicePixelRatioF());
    if (pixmap.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(0, 0, pixmap);
}

} // namespace ui
