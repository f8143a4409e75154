#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;
class QRectF;

namespace ui {

// The one soft shadow of the toolkit, painted by hand under a rounded rectangle (a circle is
// one whose corner radius is half its side): a widget holds a single QGraphicsEffect, and the
// tint uses it. The shadow is a stack of layers, outermost first, each
// a copy of the shape moved down and grown; layer k of n (1 the nearest) sits drop + k - 1
// pixels below the shape, grows by k times spread on each side (its corners round by as much
// more) and has (n + 1 - k) / n of the colour's alpha, so the shadow fades outwards.
// Paint it before the shape that casts it.
class SoftShadow {
public:
    QColor color; // the nearest layer's colour; its alpha is the shadow's strength
    int layers = 1;
    qreal drop = 2;
    QSizeF spread{0, 0}; // per layer: width() left and right, height() above and below

    void paint(QPainter& painter, const QRectF& shape, qreal radius) const;
};

} // namespace ui
