#include "ui/resources/icons.h"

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
        pixmap.setDevicePixelRatio(scale);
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
        ring.addEllipse(QPointF(12, 12), 8, 8);
        p.drawPath(ring);
        p.setPen(strokePen(color));
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(9.2, 9.4);
        hook.cubicTo(9.2, 6.2, 14.8, 6.2, 14.8, 9.4);
        hook.cubicTo(14.8, 11.6, 12, 11.6, 12, 14);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17.3), 1.3, 1.3);
    }));
}

QIcon Icons::check(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        QPen pen = strokePen(color);
        pen.setWidthF(3);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(4.5, 12.5), QPointF(9.5, 17.5), QPointF(19.5, 6.5)}));
    }));
}

QIcon Icons::swap(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(strokePen(color));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
        p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
        p.drawPolyline(QPolygonF({QPointF(15.5, 2.5), QPointF(19.3, 7.6), QPointF(13.8, 8.4)}));
        p.drawPolyline(QPolygonF({QPointF(8.5, 21.5), QPointF(4.7, 16.4), QPointF(10.2, 15.6)}));
    }));
}

QIcon Icons::taskList(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(strokePen(color));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4.5, 4, 15, 17.5), 2.5, 2.5);
        p.drawLine(QPointF(9, 3), QPointF(15, 3));
        p.drawPolyline(QPolygonF({QPointF(7.5, 10), QPointF(9, 11.5), QPointF(11.5, 9)}));
        p.drawLine(QPointF(13.5, 10.3), QPointF(16.5, 10.3));
        p.drawPolyline(QPolygonF({QPointF(7.5, 16), QPointF(9, 17.5), QPointF(11.5, 15)}));
        p.drawLine(QPointF(13.5, 16.3), QPointF(16.5, 16.3));
    }));
}

QIcon Icons::bag(QColor color) {
    return QIcon(new VectorIconEngine([color](QPainter& p) {
        p.setPen(strokePen(color));
        p.setBrush(Qt::NoBrush);
        QPainterPath body;
        body.moveTo(5, 8);
        body.lineTo(19, 8);
        body.lineTo(20, 21);
        body.lineTo(4, 21);
        body.closeSubpath();
        p.drawPath(body);
        p.drawArc(QRectF(8.5, 3, 7, 9), 0, 180 * 16);
        p.drawLine(QPointF(8.5, 7.5), QPointF(8.5, 11));
        p.drawLine(QPointF(15.5, 7.5), QPointF(15.5, 11));
    }));
}

} // namespace ui
