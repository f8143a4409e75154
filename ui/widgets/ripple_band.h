#pragma once

#include "ui/resources/picture_cache.h"

#include <QAbstractButton>

#include <functional>

namespace ui {

class ShownMotion;

// A full-width band with an asset picture in its middle, a button named by name for screen
// readers. A tap anywhere in the band, or Space, Enter or Return while it has the focus, presses
// it and spreads a ripple over the band from the point pressed (from its middle for a key).
// The ripple moves only while the band is seen (ShownMotion); held still, none shows.
class RippleBand : public QAbstractButton {
    Q_OBJECT
    // How far the ripple has spread, 0 to 1; at 1 none shows.
    Q_PROPERTY(qreal rippleProgress READ rippleProgress WRITE setRippleProgress)

public:
    RippleBand(const QString& path, QSize pictureSize, Fit fit, const QString& name,
               std::function<void()> onPress, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    qreal rippleProgress() const { return rippleProgress_; }
    void setRippleProgress(qreal progress);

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
    qreal rippleProgress_ = 1;
    ShownMotion* ripple_ = nullptr;
};

} // namespace ui
