/*
 * Gathers paint regions through an application-wide event filter and turns them into per-frame
 * totals. Paint events add to a pending region, which the window's next update request or a call
 * to totals() closes into one frame. Events are only watched and passed on, so painting goes ahead
 * as usual.
 */
#include "bench/repaint_meter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>

RepaintMeter::RepaintMeter(QWidget* window) : window_(window) {
    qApp->installEventFilter(this);
}

RepaintMeter::~RepaintMeter() {
    qApp->removeEventFilter(this);
}

RepaintMeter::Totals RepaintMeter::totals() {
    closeFrame();
    return totals_;
}

bool RepaintMeter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && watched == window_) {
        closeFrame();
    } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == window_) {
            ++totals_.paintEvents;
            const QPoint offset = widget->mapTo(window_, QPoint(0, 0));
            frame_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
        }
    }
    return false;
}

void RepaintMeter::closeFrame() {
    if (frame_.isEmpty())
        return;
    const QRegion whole(window_->rect());
    double area = 0;
    // The rectangles of a QRegion do not overlap, so a pixel painted twice in a frame counts once;
    // 240 x 348 in a 480 x 696 window gives 0.25.
    for (const QRect& r : frame_& whole)
        area += double(r.width()) * r.height();
    const double windowArea = double(window_->width()) * window_->height();
    const double share = windowArea > 0 ? area / windowArea : 0;
    ++totals_.frames;
    totals_.area += share;
    totals_.largestShare = std::max(totals_.largestShare, share);
    totals_.wholeWindowFrames += (whole - frame_).isEmpty();
    frame_ = QRegion();
}
