/*
 * Fills the area to be repainted with a vertical gradient. Qt does not erase an opaque-paint
 * widget first, so paintEvent() must cover that whole area.
 */
#include "ui/widgets/page_surface.h"

#include "ui/style/theme.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

PageSurface::PageSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The gradient spans the widget's full height, not the repainted part, so partial repaints
    // match their surroundings.
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, Theme::colours().pageTop);
    wash.setColorAt(1, Theme::colours().pageBottom);
    painter.fillRect(event->rect(), wash);
}

} // namespace ui
