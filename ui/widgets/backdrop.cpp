/*
 * Paints one of two pictures behind a content widget and maps scene coordinates onto what is
 * painted. The constructor looks up the full scene once; shownPath() then chooses by the present
 * size. Both paintEvent() and sceneTransform() go by that choice, with the same fit and pixel
 * ratio, so what is drawn over the scene agrees with the picture.
 */
#include "ui/widgets/backdrop.h"

#include "ui/resources/picture_cache.h"
#include "ui/widgets/holder.h"

#include <QPainter>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

Backdrop::Backdrop(const QString& path, QWidget* content, QWidget* parent)
    : QWidget(parent), path_(path) {
    // Qt then clears nothing beforehand, so paintEvent() has to fill the whole area, even when
    // there is no pixmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fullPath_ = PictureCache::variant(path, QStringLiteral("-full"));
    if (!fullPath_.isEmpty())
        pathSize_ = PictureCache::naturalSize(path);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Holder(content));
}

QString Backdrop::shownPath() const {
    if (fullPath_.isEmpty())
        return path_;
    const bool inside = width() <= pathSize_.width() && height() <= pathSize_.height();
    return inside ? path_ : fullPath_;
}

QSize Backdrop::sceneSize() const {
    return PictureCache::naturalSize(fullPath_.isEmpty() ? path_ : fullPath_);
}

QTransform Backdrop::sceneTransform() const {
    const QString shown = shownPath();
    QTransform toBackdrop = PictureCache::placement(shown, size(), Fit::crop, devicePixelRatioF());
    if (shown == fullPath_ || fullPath_.isEmpty())
        return toBackdrop;
    // The picture is the full scene covering the picture's size, centred.
    const QSizeF scene = sceneSize();
    // The larger ratio covers both sides. A 1000x600 scene over a 400x300 picture gives max(0.4,
    // 0.5) = 0.5, so the scene becomes 500x300 and shifts by -50 across and 0 down.
    const qreal scale =
        std::max(pathSize_.width() / scene.width(), pathSize_.height() / scene.height());
    QTransform toPicture;
    toPicture.translate((pathSize_.width() - scene.width() * scale) / 2,
                        (pathSize_.height() - scene.height() * scale) / 2);
    toPicture.scale(scale, scale);
    // A QTransform product applies its left factor first: scene to picture, then picture to
    // backdrop.
    return toPicture * toBackdrop;
}

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap pixmap = PictureCache::get(shownPath(), size(), Fit::crop, devicePixelRatioF());
    if (pixmap.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(0, 0, pixmap);
}

} // namespace ui
