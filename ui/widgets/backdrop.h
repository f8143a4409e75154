#pragma once

#include <QTransform>
#include <QWidget>

namespace ui {

// A container whose background is an asset picture covering its whole area (Fit::crop).
// Children are laid out over it as usual.
//
// The picture may be the middle of a larger scene that ships beside it, named with "-full"
// before the suffix ("Background.png" and "Background-full.png"): the picture is then the
// middle of the full scene, scaled to cover the picture's own size. An area no larger than the
// picture is cut from its middle; any other area shows the full scene, scaled to cover.
class Backdrop : public QWidget {
    Q_OBJECT

public:
    // Holds content over the picture; content that does not fit is cut off, so the picture
    // always covers exactly the backdrop.
    Backdrop(const QString& path, QWidget* content, QWidget* parent = nullptr);

    // Where the scene is drawn at the backdrop's present size and pixel ratio: the map from the
    // full scene's logical coordinates (the picture's, when there is no full scene) to the
    // backdrop's, so that what a subclass paints over the scene stays on its spot at every
    // size and ratio.
    QTransform sceneTransform() const;
    // The full scene's logical size (the picture's, when there is no full scene).
    QSize sceneSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture shown at the backdrop's present size.
    QString shownPath() const;

    QString path_;
    QString fullPath_; // empty when there is no full scene
    QSize pathSize_;   // the picture's logical size, when there is a full scene
};

} // namespace ui
