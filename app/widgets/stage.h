#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A container that stands its content in a scene: an asset picture drawn at its own size
// (scaled up only when the stage is wider than the picture), centred across the stage, and
// placed upright so that the picture's ground point (a height in the picture's logical
// pixels) lies at the bottom edge of an anchor widget inside the content, wherever layout or
// scrolling puts it. Above and below the picture the stage is filled with the colours of the
// picture's top and bottom edges, so very tall windows stay one scene.
class Stage : public QWidget {
    Q_OBJECT

public:
    struct Scene {
        QString path;
        qreal groundY;  // where the anchor's bottom edge stands, in the picture's pixels
        QColor topEdge; // the colour of the picture's top row
        QColor lowEdge; // the colour of its bottom row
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
    Scene scene_;
    QSize natural_;
    QPointer<QWidget> anchor_;
};
