#include "ui/resources/icons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QtDebug>

namespace ui {

namespace {

// Draws a black symbolic icon in one colour: the source's pixmap at the size and ratio asked
// for, its pixels kept where they are drawn and painted over in the colour.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(QIcon source, QColor color) : source_(std::move(source)), color_(color) {}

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
    QIconEngine* clone() const override { return new TintedIconEngine(source_, color_); }

private:
    // The icon in the colour, pixels across and down.
    QPixmap render(const QSize& pixels, QIcon::Mode mode, QIcon::State state) const {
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

    QIcon source_;
    QColor color_;
};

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

} // namespace

QIcon Icons::tinted(const QString& path, QColor color) {
    return QIcon(new TintedIconEngine(loaded(path), color));
}

QIcon Icons::backArrow(QColor color) {
    return tinted(QStringLiteral(":/ui/icons/back-arrow.svg"), color);
}

QIcon Icons::chevron(QColor color) {
    return tinted(QStringLiteral(":/ui/icons/chevron.svg"), color);
}

} // namespace ui
