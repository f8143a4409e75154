#include "ui/resources/picture_cache.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>
#include <QtDebug>

#include <algorithm>
#include <future>
#include <memory>

namespace ui {

namespace {

// Bounded (in KiB), because a backdrop makes a new size at every window size. 48 MiB holds the
// pictures of the screens of a move (the one left and the one opened) up to ratio 2; above it
// they grow with the square of the ratio, and so does the bound, or every move at 3x would
// decode and scale its pictures again.
QCache<QString, QPixmap>& scaled(qreal pixelRatio = 1) {
    static QCache<QString, QPixmap> pixmaps(48 * 1024);
    const auto wanted = qsizetype(48 * 1024 * std::max(1.0, pixelRatio * pixelRatio / 4));
    if (pixmaps.maxCost() < wanted)
        pixmaps.setMaxCost(wanted);
    return pixmaps;
}

// The asset's file drawn for ratio 2, with Qt's high-DPI suffix; empty when there is none.
QString highDpiFile(const QString& path) {
    return PictureCache::variant(path, QStringLiteral("@2x"));
}

void warnUnreadable(const QString& path, const QString& error) {
    qWarning("Cannot load picture %s: %s", qPrintable(path), qPrintable(error));
}

// Opens the asset's file for reader, in the format its name gives (guessing it would load and
// ask every image-format plug-in first). False, with a warning naming the asset, when the
// file cannot be opened.
bool open(QFile& device, QImageReader& reader, const QString& path, const QString& file) {
    device.setFileName(":/" + file);
    if (!device.open(QIODevice::ReadOnly)) {
        warnUnreadable(path, device.errorString());
        return false;
    }
    reader.setDevice(&device);
    reader.setFormat(QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return true;
}

// The asset's file drawn for ratio.
QString fileFor(const QString& path, qreal ratio) {
    const QString highDpi = ratio > 1 ? highDpiFile(path) : QString();
    return highDpi.isEmpty() ? path : highDpi;
}

// The asset's file decoded; null, with a warning naming the asset, when it cannot be read.
QImage decodeFile(const QString& path, const QString& file) {
    QFile device;
    QImageReader reader;
    if (!open(device, reader, path, file))
        return {};
    QImage image = reader.read();
    if (image.isNull())
        warnUnreadable(path, reader.errorString());
    return image;
}

// Decodings started by prefetch(), by file, each taken by the first get() that needs it.
QHash<QString, std::shared_future<QImage>>& pending() {
    static QHash<QString, std::shared_future<QImage>> decodings;
    return decodings;
}

QImage decode(const QString& path, qreal ratio) {
    const QString file = fileFor(path, ratio);
    if (auto it = pending().find(file); it != pending().end()) {
        QImage image = it->get();
        pending().erase(it);
        return image;
    }
    return decodeFile(path, file);
}

// The part of a picture of the given pixel size that fit shows in a box of the given pixel
// size. For crop, the centred part at the box's size, when the picture is that large. For
// cover, the centred part that has the box's shape; for contain, the whole picture.
QRect shownPixels(QSize image, QSize pixels, Fit fit) {
    // The part of the given size in the middle of the picture.
    const auto middle = [&image](QSize part) {
        return QRect(
            QPoint((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part);
    };
    const bool covers = image.width() >= pixels.width() && image.height() >= pixels.height();
    if (fit == Fit::crop && covers)
        return middle(pixels);
    if (fit == Fit::contain)
        return QRect(QPoint(0, 0), image);
    return middle(pixels.scaled(image, Qt::KeepAspectRatio));
}

// The part of image that fit shows, at the size of pixels (for contain, fitted inside them).
QImage fitted(QImage image, QSize pixels, Fit fit) {
    const QRect part = shownPixels(image.size(), pixels, fit);
    if (fit == Fit::crop && part.size() == pixels)
        return image.copy(part);
    const QSize target =
        fit == Fit::contain ? image.size().scaled(pixels, Qt::KeepAspectRatio) : pixels;
    if (part.size() != image.size())
        image = image.copy(part);
    if (image.size() == target)
        return image;
    // Qt scales 32-bit pictures itself; others (the backdrop's 256 colours) it would paint
    // through its raster engine, whose worker threads crash on them in Qt 6.4 at some sizes.
    if (image.depth() != 32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void PictureCache::prefetch(const QString& path, qreal pixelRatio) {
    const QString file = fileFor(path, pixelRatio);
    if (pending().contains(file))
        return;
    auto decoding = std::make_shared<std::packaged_task<QImage()>>(
        [path, file] { return decodeFile(path, file); });
    pending().insert(file, decoding->get_future().share());
    QThreadPool::globalInstance()->start([decoding] { (*decoding)(); });
}

QString PictureCache::variant(const QString& path, const QString& tag) {
    const QFileInfo info(path);
    const QString file = info.path() + '/' + info.completeBaseName() + tag + '.' + info.suffix();
    return QFile::exists(":/" + file) ? file : QString();
}

QTransform PictureCache::placement(const QString& path, QSize box, Fit fit, qreal pixelRatio) {
    const QSize natural = naturalSize(path);
    if (box.isEmpty() || natural.isEmpty())
        return {};
    // The file drawn for this ratio, and how many of its pixels make one logical pixel.
    const bool highDpi = !highDpiFile(path).isEmpty();
    const qreal fileRatio = highDpi && pixelRatio <= 1 ? 1 : 2;
    const QSize pixels = (QSizeF(box) * pixelRatio).toSize();
    const QRectF part = shownPixels((QSizeF(natural) * fileRatio).toSize(), pixels, fit);
    const QSizeF shown = fit == Fit::contain
                             ? QSizeF(part.size().toSize().scaled(pixels, Qt::KeepAspectRatio))
                             : QSizeF(pixels);
    QTransform transform;
    transform.scale(shown.width() / pixelRatio / part.width() * fileRatio,
                    shown.height() / pixelRatio / part.height() * fileRatio);
    transform.translate(-part.x() / fileRatio, -part.y() / fileRatio);
    return transform;
}

QSize PictureCache::naturalSize(const QString& path) {
    // Read once per asset: screens ask again each time they are made.
    static QHash<QString, QSize> sizes;
    if (const auto it = sizes.constFind(path); it != sizes.constEnd())
        return *it;
    QSize size;
    QFile device;
    QImageReader reader;
    if (open(device, reader, path, path)) {
        size = reader.size();
        if (!size.isValid()) {
            warnUnreadable(path, reader.errorString());
            size = QSize();
        } else if (highDpiFile(path).isEmpty()) {
            size /= 2;
        }
    }
    sizes.insert(path, size);
    return size;
}

QPixmap PictureCache::get(const QString& path, QSize box, Fit fit, qreal pixelRatio) {
    if (box.isEmpty())
        return {};
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(path)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(int(fit))
                            .arg(pixelRatio);
    if (const QPixmap* hit = scaled().object(key))
        return *hit;

    QImage image = decode(path, pixelRatio);
    QPixmap result;
    if (!image.isNull()) {
        result =
            QPixmap::fromImage(fitted(std::move(image), (QSizeF(box) * pixelRatio).toSize(), fit));
        result.setDevicePixelRatio(pixelRatio);
    }
    const qsizetype kib =
        std::max<qsizetype>(1, qsizetype(result.width()) * result.height() * 4 / 1024);
    scaled(pixelRatio).insert(key, new QPixmap(result), kib);
    return result;
}

} // namespace ui
