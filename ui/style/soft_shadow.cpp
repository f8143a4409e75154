/*
 * Builds a soft edge from stacked translucent rounded rectangles, leaving the painter's state as
 * it was.
 */
#include "ui/style/soft_shadow.h"

#include <QPainter>

namespace ui {

void SoftShadow::paint(QPainter& painter, const QRectF& shape, qreal radius) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int k = layers; k >= 1; --k) {
        QColor layer = color;
        // The furthest layer is painted first and faintest: with three layers and alpha 30, the
        // alphas are 10, 20, 30.
        layer.setAlpha(color.alpha() * (layers + 1 - k) / layers);
        painter.setBrush(layer);
        const qreal dx = k * spread.width();
        const qreal dy = k * spread.height();
        const QRectF box = shape.translated(0, drop + k - 1).adjusted(-dx, -dy, dx, dy);
        painter.drawRoundedRect(box, radius + dx, radius + dx);
    }
    painter.restore();
}

} // namespace ui
