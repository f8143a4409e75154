/*
 * Builds icons that are drawn on demand: each function wraps a drawing lambda in an engine that
 * the returned QIcon owns. Painting directly and asking for a pixmap both end in paint(), which
 * maps the design grid onto the target before running the lambda. The lambdas capture the colour
 * by value, so an icon outlives the call that made it.
 */
#include "icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace ui {

namespace {

// Draws into a 24 x 24 design grid, scaled to whatever size and pixel ratio is asked for.
class VectorIconEngine : public QIconEngine {
public:
    using Draw = std::function<void(QPainter&)>;
    explicit VectorIconEngine(Draw draw) : draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Translating before scaling keeps the origin in target units: in a 48 x 48 rect at (10,
        // 10), grid point (12, 12) lands at (34, 34).
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.38);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size * scale);
        // Set before the painter opens, so paint() can work in size units: 24 x 24 at scale 2
        // fills 48 x 48 pixels.
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's contents are uninitialised.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new VectorIconEngine(draw_); }

private:
    Draw draw_;
};

QPen strokePen(QColor color) {
    return QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QIcon Icons::backArrow(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(strokePen(color));
        p.drawLine(QPointF(19, 12), QPointF(5, 12));
        p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
    }));
}

QIcon Icons::chevron(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(strokePen(color));
        p.drawPolyline(QPolygonF({QPointF(15, 4.5), QPointF(7.5, 12), QPointF(15, 19.5)}));
    }));
}

QIcon Icons::help(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        QPainterPath ring;
        ring.addEllipse(QPointF(12, 12), 10, 10);
        // The path's default odd-even fill leaves this inner circle hollow, giving a ring 2 units
        // thick.
        ring.addEllipse(QPointF(12, 12), 8, 8);
        p.drawPath(ring);
        p.setPen(strokePen(color));
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(9.2, 9.4);
        hook.cubicTo(9.2, 6.2, 14.8, 6.2, 14.8, 9.4);
        hook.cubicTo(14.8, 11.6, 12, 11.6, 12, 14);
        p.drawPath(hook);
        // Without a pen the dot keeps its 1.3 radius; the stroke would add 1.1.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17.3), 1.3, 1.3);
    }));
}

} // namespace ui
