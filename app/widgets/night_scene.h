#pragma once

#include "ui/widgets/backdrop.h"

#include <QPoint>
#include <QRect>
#include <QTransform>

#include <vector>

// The night forest behind the login, sign-up and FAQ screens: the backdrop picture, whose
// fireflies glow brighter and softer and drift a few pixels, and whose larger stars now and
// then twinkle, each on its own spot in the picture (scene_art.h) at every size and ratio.
// Decoration only: it is drawn under the content, which stays still, and adds nothing for
// screen readers. It moves only while seen (ui::ShownMotion); held still, or before it is
// first seen, it is exactly the plain picture, and it eases in over its first seconds. Only a
// light's own box is repainted, at most about 6 times a second, and only when its drawn
// frame changes; the scene wakes the process no more often than that.
class NightScene : public ui::Backdrop {
    Q_OBJECT

public:
    explicit NightScene(QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A light as drawn: its glow in steps (0, the picture alone, to the kind's top step) and
    // a firefly's drift in device pixels.
    struct Look {
        int step = 0;
        QPoint drift;
        bool operator==(const Look&) const = default;
    };

    // Moves every light to the moment ms after the motion began.
    void advance(qint64 ms);
    // The scene's units (scene_art.h) to the widget's coordinates, at the present size.
    QTransform unitsToWidget() const;
    QRect fireflyBox(int i, const QTransform& units) const;
    QRect starBox(int i, const QTransform& units) const;

    qint64 frame_ = -1;
    std::vector<Look> fireflies_;
    std::vector<Look> stars_;
    std::vector<int> twinkling_; // the stars that twinkle, by index in scene_art.h
};
