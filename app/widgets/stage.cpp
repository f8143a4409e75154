#include "app/widgets/stage.h"

#include "ui/resources/picture_cache.h"
#include "ui/widgets/clip.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Stage::Stage(const Scene& scene, QWidget* content, QWidget* parent)
    : QWidget(parent), scene_(scene), natural_(ui::PictureCache::naturalSize(scene.path)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::Clip(content));
}

void Stage::setAnchor(QWidget* anchor) {
    if (anchor_)
        anchor_->removeEventFilter(this);
    anchor_ = anchor;
    // The scene moves with the anchor when layout moves or resizes it. Scrolling moves the
    // column the anchor is in, not the anchor, but repaints the see-through page over the
    // stage, and each paint reads where the anchor is now.
    if (anchor_)
        anchor_->installEventFilter(this);
    update();
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == anchor_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        update();
    return QWidget::eventFilter(watched, event);
}

void Stage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (natural_.isEmpty()) {
        painter.fillRect(rect(), scene_.lowEdge);
        return;
    }
    // At its own size wherever it covers the width, so nothing is resampled; wider stages
    // scale it up to cover.
    const qreal scale = std::max(1.0, qreal(width()) / natural_.width());
    const QSize shown(int(std::ceil(natural_.width() * scale)),
                      int(std::ceil(natural_.height() * scale)));
    qreal ground = height() / 2.0;
    if (anchor_ && anchor_->isVisible() && isAncestorOf(anchor_))
        ground = anchor_->mapTo(this, QPoint(0, anchor_->height())).y();
    const int left = (width() - shown.width()) / 2;
    const int top = int(std::lround(ground - scene_.groundY * scale));
    if (top > 0)
        painter.fillRect(0, 0, width(), top, scene_.topEdge);
    const int below = top + shown.height();
    if (below < height())
        painter.fillRect(0, below, width(), height() - below, scene_.lowEdge);
    // Above ratio 2, the scene's finest file, the picture is scaled up as it is drawn, only
    // where it is painted: scaled up whole it would not fit the picture cache (4800 x 2700
    // pixels at ratio 3) and would be made again at every paint, however small.
    const qreal ratio = std::min(devicePixelRatioF(), 2.0);
    const QPixmap pixmap = ui::PictureCache::get(scene_.path, shown, ui::Fit::cover, ratio);
    if (pixmap.isNull()) {
        painter.fillRect(QRect(left, top, shown.width(), shown.height()), scene_.lowEdge);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio < devicePixelRatioF());
    painter.drawPixmap(left, top, pixmap);
}
