#include "ui/resources/icons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

namespace ui {

namespace {

// The icon at path, loaded once.
QIcon loaded(const QString& path) {
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    QIcon icon(path);
    if (icon.isNull())
        qWarning().noquote() << "The icon" << path
                             << "does not load: the file is missing or not SVG, or Qt's SVG "
                                "icon engine (Debian package libqt6svg6) is not installed";
    return *icons.insert(path, icon);
}

// Draws a black symbolic icon in one colour: the source's pixmap at the size and ratio asked
// for, its pixels kept where they are drawn and painted over in the colour. Each file is drawn
// once per colour, size, mode and state and kept: Qt's SVG engine would parse the file again
// for every picture, as QPixmapCache holds nothing here (keepIdleQuiet).
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(const QString& path, QColor color)
        : path_(path), source_(loaded(path)), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = render(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return render(size, mode, state);
    }

    // Qt 6.4's QIcon::pixmap asks for the size in device pixels, already times scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap drawn = render(size, mode, state);
        drawn.setDevicePixelRatio(scale);
        return drawn;
    }

    bool isNull() override { return source_.isNull(); }
    QIconEngine* clone() const override { return new TintedIconEngine(path_, color_); }

private:
    // The icon in the colour, pixels across and down.
    QPixmap render(const QSize& pixels, QIcon::Mode mode, QIcon::State state) const {
        static QHash<QString, QPixmap> drawn;
        const QString key = QStringLiteral("%1 %2 %3x%4 %5 %6")
                                .arg(path_)
                                .arg(color_.rgba(), 0, 16)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(int(state));
        auto found = drawn.constFind(key);
        if (found == drawn.constEnd())
            found = drawn.insert(key, tint(pixels, mode, state));
        return *found;
    }

    QPixmap tint(const QSize& pixels, QIcon::Mode mode, QIcon::State state) const {
        QImage image = source_.pixmap(pixels, 1.0, QIcon::Normal, state)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        QColor ink = color_;
        if (mode == QIcon::Disabled)
            ink.setAlphaF(ink.alphaF() * 0.38f);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), ink);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    QString path_;
    QIcon source_;
    QColor color_;
};

} // namespace

QIcon Icons::tinted(const QString& path, QColor color) {
    return QIcon(new TintedIconEngine(path, color));
}

QIcon Icons::backArrow(QColor color) {
    return tinted(QStringLiteral(":/ui/icons/back-arrow.svg"), color);
}

QIcon Icons::chevron(QColor color) {
    return tinted(QStringLiteral(":/ui/icons/chevron.svg"), color);
}

} // namespace ui
