/*
 * Shows a page transition from two pictures. setPresence() stores the progress and paintEvent()
 * draws the resting picture, then the moving one over it. Both go through frameOf(), so a repaint
 * is requested exactly when the rounded opacity or offset differs.
 */
#include "ui/core/page_fade.h"

#include "ui/accessibility/accessible_role.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace ui {

PageFade::PageFade(const QPixmap& beneath, const QPixmap& moving, int lift, QWidget* parent)
    : QWidget(parent), beneath_(beneath), moving_(moving), lift_(lift) {
    setObjectName("pageFade");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted from the pictures, so nothing beneath is drawn for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    hideFromScreenReaders(this);
}

// With lift 8 at pixel ratio 2, presence 0.5 gives opacity step 128 (127.5 rounds up) and offset 8
// device pixels.
std::pair<int, int> PageFade::frameOf(qreal presence) const {
    const qreal ratio = devicePixelRatioF();
    return {int(std::lround(presence * 255)), int(std::lround((1 - presence) * lift_ * ratio))};
}

void PageFade::setPresence(qreal presence) {
    const bool changed = frameOf(presence) != frameOf(presence_);
    presence_ = presence;
    if (changed)
        update();
}

void PageFade::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto [alpha, offset] = frameOf(presence_);
    painter.drawPixmap(0, 0, beneath_);
    if (alpha <= 0)
        return;
    painter.setOpacity(alpha / 255.0);
    // The painter works in device-independent units, so the offset is divided back.
    painter.drawPixmap(QPointF(0, offset / devicePixelRatioF()), moving_);
}

} // namespace ui
