/*
 * Paints a picture fetched for the widget's current size and pixel ratio, beneath optional content
 * that a Clip cuts to the same area.
 */
#include "backdrop.h"

#include "clip.h"
#include "picture_cache.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui {

Backdrop::Backdrop(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
    // Qt no longer erases the background first, so paintEvent() must fill every pixel, even
    // without a picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Backdrop::Backdrop(const QString& path, QWidget* content, QWidget* parent)
    : Backdrop(path, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Clip(content));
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
