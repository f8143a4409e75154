#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;
class QRectF;

namespace ui {

// The one soft shadow of the toolkit, painted by hand under a rounded rectangle: a widget holds
// a single QGraphicsEffect, and the tint uses it. A stack of layers, each a copy of the shape
// moved down and grown, fading outwards. Paint it before the shape that casts it.
class SoftShadow {
public:
    QColor color; // the nearest layer's colour; its alpha is the shadow's strength
    int layers = 1;
    qreal drop = 2; // how far below the shape the nearest layer sits; each next one a pixel more
    QSizeF spread{0, 0}; // per layer: width() left and right, height() above and below

    void paint(QPainter& painter, const QRectF& shape, qreal radius) const;
};

} // namespace ui
