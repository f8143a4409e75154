/*
 * Shows one asset picture centred in a widget of fixed size, fetching the pixmap from PictureCache
 * at every paint.
 */
#include "picture.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <mutex>

namespace ui {

namespace {

// Screen readers present a picture as a graphic, named by its alt text.
QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
    // Qt offers the factory objects of other types too; nullptr for those leaves them to Qt's
    // remaining factories.
    if (auto* picture = dynamic_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

Picture::Picture(const QString& path, QSize size, Fit fit, const QString& altText, QWidget* parent)
    : QWidget(parent), path_(path), size_(size), fit_(fit) {
    setFixedSize(size);
    setAccessibleName(altText);
    setAttribute(Qt::WA_TranslucentBackground);
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(pictureAccessible); });
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = PictureCache::get(path_, drawnBox(), fit_, devicePixelRatioF());
    if (pixmap.isNull())
        return;
    // Logical size, since the pixmap carries its pixel ratio: 200 pixels at ratio 2 count as 100,
    // so a 140 wide widget draws from x = 20.
    const QSizeF shown = pixmap.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       pixmap);
}

} // namespace ui
