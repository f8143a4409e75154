#include "ui/widgets/picture.h"

#include "ui/accessibility/accessible_role.h"

#include <QPainter>

namespace ui {

Picture::Picture(const QString& path, QSize size, Fit fit, const QString& altText, QWidget* parent)
    : QWidget(parent), path_(path), size_(size), fit_(fit) {
    setFixedSize(size);
    // Screen readers present a picture as a graphic, named by its alt text.
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(altText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = PictureCache::get(path_, drawnBox(), fit_, devicePixelRatioF());
    if (pixmap.isNull())
        return;
    const QSizeF shown = pixmap.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       pixmap);
}

} // namespace ui
