#pragma once

#include "picture_cache.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>

class QVariantAnimation;

namespace ui {

// A full-width band with an asset picture in its middle. A tap anywhere in the band, or
// Space/Enter while it has the focus, presses it and spreads a translucent dark ripple over
// the band from the point pressed: a circle that grows until it covers the band and fades out
// as it grows, cut at the band's edges. The band is a button named by name for screen
// readers.
class RippleBand : public QAbstractButton {
public:
    RippleBand(const QString& path, QSize pictureSize, Fit fit, const QString& name,
               QObject* context, std::function<void()> onPress, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startRipple(QPointF centre);

    QString path_;
    QSize pictureSize_;
    Fit fit_;
    QPointF rippleCentre_;
    qreal rippleProgress_ = -1; // -1 when no ripple shows
    QPointer<QVariantAnimation> ripple_;
};

} // namespace ui
