#include "ui/widgets/backdrop.h"

#include "ui/resources/picture_cache.h"
#include "ui/widgets/clip.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui {

Backdrop::Backdrop(const QString& path, QWidget* content, QWidget* parent)
    : QWidget(parent), path_(path) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    fullPath_ = PictureCache::variant(path, QStringLiteral("-full"));
    if (!fullPath_.isEmpty())
        pathSize_ = PictureCache::naturalSize(path);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Clip(content));
}

QString Backdrop::shownPath() const {
    if (fullPath_.isEmpty())
        return path_;
    const bool inside = width() <= pathSize_.width() && height() <= pathSize_.height();
    return inside ? path_ : fullPath_;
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
