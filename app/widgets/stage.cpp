#include "app/widgets/stage.h"

#include "app/widgets/scene_art.h"
#include "ui/resources/picture_cache.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/holder.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The clouds come round a whole number of times a loop, so the loop starts again without a
// jump: the nearest three times in 16 minutes (5 of the picture's pixels a second), farther
// ones fewer.
constexpr int loopMs = 16 * 60 * 1000;
constexpr int frameMs = 66; // about 15 drawn frames a second at most

int lapsOf(const sceneArt::Cloud& cloud) {
    return std::max(1, int(std::lround(3 * cloud.scale)));
}

// What cloud covers in the picture's own pixels, its underside and soft edge included.
QRectF cloudBounds(const sceneArt::Cloud& cloud) {
    const sceneArt::CloudBase& base = cloud.base;
    QRectF bounds(base.x, base.y, base.width, base.height);
    for (const sceneArt::Puff& puff : cloud.puffs)
        bounds |= QRectF(puff.cx - puff.r, puff.cy - puff.r, 2 * puff.r, 2 * puff.r);
    bounds.setBottom(bounds.bottom() + cloud.drop);
    return bounds.adjusted(-2, -2, 2, 2);
}

QPainterPath cloudShape(const sceneArt::Cloud& cloud) {
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (const sceneArt::Puff& puff : cloud.puffs)
        shape.addEllipse(QPointF(puff.cx, puff.cy), puff.r, puff.r);
    const sceneArt::CloudBase& base = cloud.base;
    shape.addRoundedRect(QRectF(base.x, base.y, base.width, base.height), base.radius, base.radius);
    return shape;
}

} // namespace

Stage::Stage(const Scene& scene, QWidget* content, QWidget* parent)
    : QWidget(parent), scene_(scene), natural_(ui::PictureCache::naturalSize(scene.path)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::Holder(content));
    if (!scene_.cloudsDrift)
        return;
    drifts_.assign(sceneArt::clouds.size(), 0);
    ui::ShownMotion::everyFrame(this, frameMs, [this](qint64 ms) { drift(ms); });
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

QRect Stage::pictureRect(qreal* scale) const {
    // At its own size wherever it covers the width, so nothing is resampled; wider stages
    // scale it up to cover.
    const qreal factor = std::max(1.0, qreal(width()) / natural_.width());
    const QSize shown(int(std::ceil(natural_.width() * factor)),
                      int(std::ceil(natural_.height() * factor)));
    qreal ground = height() / 2.0;
    if (anchor_ && anchor_->isVisible() && isAncestorOf(anchor_))
        ground = anchor_->mapTo(this, QPoint(0, anchor_->height())).y();
    const int left = (width() - shown.width()) / 2;
    const int top = int(std::lround(ground - scene_.groundY * factor));
    if (scale)
        *scale = factor;
    return QRect(QPoint(left, top), shown);
}

QRect Stage::cloudBox(int i, int drift) const {
    qreal scale = 1;
    const QRect picture = pictureRect(&scale);
    const QRectF bounds = cloudBounds(sceneArt::clouds[i]);
    QRectF box(picture.left() + bounds.left() * scale, picture.top() + bounds.top() * scale,
               bounds.width() * scale, bounds.height() * scale);
    box.translate(-drift / devicePixelRatioF(), 0);
    return box.toAlignedRect();
}

void Stage::drift(qint64 ms) {
    const qint64 frame = ms / frameMs;
    if (frame == frame_ || natural_.isEmpty())
        return;
    frame_ = frame;
    qreal scale = 1;
    pictureRect(&scale);
    // The picture's width in device pixels: a cloud that drifts that far is back on its place.
    const qreal lap = sceneArt::meadowWidth * scale * devicePixelRatioF();
    const qreal loops = qreal(frame) * frameMs / loopMs;
    const qreal around = lap; // the second copy stands one picture width to the right
    for (std::size_t i = 0; i < drifts_.size(); ++i) {
        const qreal laps = loops * lapsOf(sceneArt::clouds[i]);
        const int drift = int(std::lround((laps - std::floor(laps)) * lap)) % int(std::lround(lap));
        if (drift == drifts_[i])
            continue;
        if (!drifting_) {
            // The clouds leave their places: the sky shows there from now on.
            drifting_ = true;
            for (std::size_t j = 0; j < drifts_.size(); ++j)
                update(cloudBox(int(j), 0) & rect());
        }
        for (const int at : {drifts_[i], drift})
            for (const qreal copy : {0.0, around})
                update(cloudBox(int(i), int(std::lround(at - copy))) & rect());
        drifts_[i] = drift;
    }
}

void Stage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (natural_.isEmpty()) {
        painter.fillRect(rect(), scene_.lowEdge);
        return;
    }
    qreal scale = 1;
    const QRect picture = pictureRect(&scale);
    const int left = picture.left();
    const int top = picture.top();
    if (top > 0)
        painter.fillRect(0, 0, width(), top, scene_.topEdge);
    const int below = top + picture.height();
    if (below < height())
        painter.fillRect(0, below, width(), height() - below, scene_.lowEdge);
    // Above ratio 2, the scene's finest file, the picture is scaled up as it is drawn, only
    // where it is painted: scaled up whole it would not fit the picture cache (4800 x 2700
    // pixels at ratio 3) and would be made again at every paint, however small.
    const qreal finest = std::min(devicePixelRatioF(), 2.0);
    const QPixmap pixmap =
        ui::PictureCache::get(scene_.path, picture.size(), ui::Fit::cover, finest);
    if (pixmap.isNull()) {
        painter.fillRect(picture, scene_.lowEdge);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, finest < devicePixelRatioF());
    painter.drawPixmap(left, top, pixmap);
    if (!drifting_)
        return;

    // The clouds away from their places: plain sky where the picture has them, then each
    // cloud where it has drifted to, the farther ones first.
    QTransform units = QTransform::fromTranslate(left, top);
    units.scale(scale, scale);
    QLinearGradient sky(units.map(QPointF(0, 0)), units.map(QPointF(0, sceneArt::meadowHorizon)));
    for (const sceneArt::Stop& stop : sceneArt::meadowSky)
        sky.setColorAt(stop.offset, QColor::fromRgb(stop.rgb));
    for (std::size_t i = 0; i < drifts_.size(); ++i)
        painter.fillRect(cloudBox(int(i), 0), sky);
    std::array<int, sceneArt::clouds.size()> order;
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return sceneArt::clouds[a].scale < sceneArt::clouds[b].scale; });
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal ratio = devicePixelRatioF();
    for (const int i : order) {
        const sceneArt::Cloud& cloud = sceneArt::clouds[i];
        const QPainterPath shape = cloudShape(cloud);
        for (const qreal copy : {0.0, sceneArt::meadowWidth * scale}) {
            painter.setTransform(units * QTransform::fromTranslate(copy - drifts_[i] / ratio, 0));
            painter.setBrush(QColor::fromRgb(sceneArt::cloudUndersideRgb));
            painter.drawPath(shape.translated(0, cloud.drop));
            painter.setBrush(QColor::fromRgb(sceneArt::cloudRgb));
            painter.drawPath(shape);
        }
    }
}
