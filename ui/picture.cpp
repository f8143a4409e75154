#include "picture.h"

#include <QPainter>

namespace ui {

Picture::Picture(const QString& path, QSize size, Fit fit, const QString& altText, QWidget* parent)
    : QWidget(parent), path_(path), size_(size), fit_(fit) {
    setFixedSize(size);
    setAccessibleName(altText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = PictureCache::get(path_, size_, fit_, devicePixelRatioF());
    if (pixmap.isNull())
        return;
    const QSizeF shown = pixmap.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       pixmap);
}

} // namespace ui
