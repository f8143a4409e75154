#include "picture_cache.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

#include <algorithm>

namespace ui {

namespace {

// Assets are drawn at twice the size they are shown.
constexpr qreal assetPixelRatio = 2.0;

QHash<QString, QImage>& decoded() {
    static QHash<QString, QImage> images;
    return images;
}

// Scaled pixmaps, bounded (in KiB) because a backdrop makes a new size at every window size.
QCache<QString, QPixmap>& scaled() {
    static QCache<QString, QPixmap> pixmaps(48 * 1024);
    return pixmaps;
}

} // namespace

QImage PictureCache::image(const QString& path) {
    auto it = decoded().find(path);
    if (it != decoded().end())
        return *it;
    QImageReader reader(":/" + path);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot load picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    decoded().insert(path, image);
    return image;
}

QSize PictureCache::naturalSize(const QString& path) {
    const QImage source = image(path);
    if (source.isNull())
        return {};
    return (QSizeF(source.size()) / assetPixelRatio).toSize();
}

QPixmap PictureCache::get(const QString& path, QSize box, Fit fit, qreal pixelRatio) {
    if (box.isEmpty())
        return {};
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(path)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(fit == Fit::cover ? 'c' : 'f')
                            .arg(pixelRatio);
    if (const QPixmap* hit = scaled().object(key))
        return *hit;

    QPixmap result;
    const QImage source = image(path);
    if (!source.isNull()) {
        const QSize device = (QSizeF(box) * pixelRatio).toSize();
        if (fit == Fit::cover) {
            QImage fill =
                source.scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            const QPoint offset((fill.width() - device.width()) / 2,
                                (fill.height() - device.height()) / 2);
            result = QPixmap::fromImage(fill.copy(QRect(offset, device)));
        } else {
            result = QPixmap::fromImage(
                source.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        result.setDevicePixelRatio(pixelRatio);
    }
    const qsizetype kib =
        std::max<qsizetype>(1, qsizetype(result.width()) * result.height() * 4 / 1024);
    scaled().insert(key, new QPixmap(result), kib);
    return result;
}

} // namespace ui
