#include "picture_cache.h"

#include "paletted_scale.h"

#include <QCache>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <future>

namespace ui {

namespace {

// Assets are drawn at twice the size they are shown.
constexpr qreal assetPixelRatio = 2.0;

// Scaled pixmaps, bounded (in KiB) because a backdrop makes a new size at every window size.
QCache<QString, QPixmap>& scaled() {
    static QCache<QString, QPixmap> pixmaps(48 * 1024);
    return pixmaps;
}

// Header sizes of the assets, read once each; an invalid size for one that cannot be read.
QHash<QString, QSize>& sourceSizes() {
    static QHash<QString, QSize> sizes;
    return sizes;
}

// Points reader at the asset, read in the format its name gives. Guessing the format would
// load and ask every image-format plug-in first, on every read.
void openReader(QImageReader& reader, const QString& path) {
    reader.setFileName(":/" + path);
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QSize sourceSize(const QString& path) {
    auto it = sourceSizes().find(path);
    if (it != sourceSizes().end())
        return *it;
    QImageReader reader;
    openReader(reader, path);
    const QSize size = reader.size();
    if (!size.isValid())
        qWarning("Cannot load picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    sourceSizes().insert(path, size);
    return size;
}

// The asset as decoded, or null with a warning.
QImage decodeWhole(const QString& path) {
    QImageReader reader;
    openReader(reader, path);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot load picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image;
}

// Decodings started by prefetch(), each taken by the first get() of its path.
QHash<QString, std::shared_future<QImage>>& pending() {
    static QHash<QString, std::shared_future<QImage>> decodings;
    return decodings;
}

// The part of the asset given by crop (in its own pixels), scaled to size. Only the cropped
// part is ever converted to 32 bits (every page of memory touched costs, and paletted pictures
// that shrink are never converted at full size), and scaling in the reader is avoided: it is
// several times slower than scaling a 32-bit copy.
QImage decodeAt(const QString& path, QRect crop, QSize size) {
    QImage image;
    if (auto it = pending().find(path); it != pending().end()) {
        image = it->get();
        pending().erase(it);
    } else {
        image = decodeWhole(path);
    }
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_Indexed8) {
        // Paletted pictures (the large backdrop) shrink straight from the palette indices.
        if (size != crop.size() && size.width() <= crop.width() && size.height() <= crop.height()) {
            return downscalePaletted(image, crop, size);
        }
        image = expandPaletted(image, crop);
    } else {
        if (crop != image.rect())
            image = image.copy(crop);
        if (image.size() == size)
            return image;
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    }
    if (image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void PictureCache::prefetch(const QString& path) {
    if (!pending().contains(path))
        pending().insert(path, std::async(std::launch::async, decodeWhole, path).share());
}

QImage PictureCache::image(const QString& path) {
    const QSize size = sourceSize(path);
    return decodeAt(path, QRect(QPoint(0, 0), size), size);
}

QSize PictureCache::naturalSize(const QString& path) {
    const QSize source = sourceSize(path);
    if (!source.isValid())
        return {};
    return (QSizeF(source) / assetPixelRatio).toSize();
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
    const QSize source = sourceSize(path);
    if (source.isValid()) {
        const QSize device = (QSizeF(box) * pixelRatio).toSize();
        QSize target = source.scaled(device, Qt::KeepAspectRatio);
        QRect crop(QPoint(0, 0), source);
        if (fit == Fit::cover) {
            // The centred part of the source that, scaled, exactly covers the box.
            const qreal scale = std::max(qreal(device.width()) / source.width(),
                                         qreal(device.height()) / source.height());
            const QSize part(std::min(source.width(), qRound(device.width() / scale)),
                             std::min(source.height(), qRound(device.height() / scale)));
            crop = QRect(
                QPoint((source.width() - part.width()) / 2, (source.height() - part.height()) / 2),
                part);
            target = device;
        }
        QImage image = decodeAt(path, crop, target);
        if (!image.isNull()) {
            result = QPixmap::fromImage(std::move(image));
            result.setDevicePixelRatio(pixelRatio);
        }
    }
    const qsizetype kib =
        std::max<qsizetype>(1, qsizetype(result.width()) * result.height() * 4 / 1024);
    scaled().insert(key, new QPixmap(result), kib);
    return result;
}

} // namespace ui
