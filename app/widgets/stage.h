#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

// A container that stands its content in a scene: an asset picture drawn at its own size
// (scaled up only when the stage is wider than the picture), centred across the stage, and
// placed upright so that the picture's ground point (a height in the picture's logical
// pixels) lies at the bottom edge of an anchor widget inside the content, wherever layout or
// scrolling puts it. Above and below the picture the stage is filled with the colours of the
// picture's top and bottom edges, so very tall windows stay one scene.
//
// The meadow's clouds (scene_art.h) may drift slowly leftwards across its sky, the nearer
// ones faster, each coming round again from the right, while the stage is seen
// (ui::ShownMotion). Held still, or before it is first seen, the stage is exactly the plain
// picture. Only a cloud's band is repainted, and only when it has moved by a device pixel; the
// clouds move at most about 15 times a second, and wake the process no more often than that.
class Stage : public QWidget {
    Q_OBJECT

public:
    struct Scene {
        QString path;
        qreal groundY;            // where the anchor's bottom edge stands, in the picture's pixels
        QColor topEdge;           // the colour of the picture's top row
        QColor lowEdge;           // the colour of its bottom row
        bool cloudsDrift = false; // the picture is the meadow, whose clouds drift
    };

    // Holds content over the scene; content that does not fit is cut off.
    Stage(const Scene& scene, QWidget* content, QWidget* parent = nullptr);

    // The widget whose bottom edge the scene's ground point follows; without one, the middle
    // of the stage.
    void setAnchor(QWidget* anchor);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the picture is drawn, and how many logical pixels one of its own make.
    QRect pictureRect(qreal* scale = nullptr) const;
    // Moves the clouds to the moment ms after the motion began.
    void drift(qint64 ms);
    // The box cloud i covers at a drift of the given device pixels, both of its copies when
    // it comes round, in the stage's coordinates; with no drift, its place in the picture.
    QRect cloudBox(int i, int drift) const;

    Scene scene_;
    QSize natural_;
    QPointer<QWidget> anchor_;
    qint64 frame_ = -1;
    std::vector<int> drifts_; // each cloud's drift leftwards, in device pixels
    bool drifting_ = false;   // a cloud has left its place in the picture
};
