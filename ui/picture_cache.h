#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

enum class Fit {
    cover,  // fill the box, keep proportions, crop what overflows, centred
    contain // fit inside the box, keep proportions, nothing cropped
};

// Asset pictures, shared by every screen: each asset is decoded straight to each size it is
// shown at, once, then handed out as implicitly shared pixmaps.
class PictureCache {
public:
    // The asset at path (relative to the asset root, e.g. "assets/images/logo.png") drawn
    // into a box of the given logical size at the given device pixel ratio. For cover the
    // result is exactly the box; for contain it is the fitted size. A missing or unreadable
    // asset gives a null pixmap, with one warning naming it.
    static QPixmap get(const QString& path, QSize box, Fit fit, qreal pixelRatio);

    // The asset's own logical size: its pixel size over the ratio it was drawn for (2).
    // An invalid size when the asset cannot be read.
    static QSize naturalSize(const QString& path);

    // Starts decoding the asset on a worker thread, so that a first get() of it soon after
    // (typically the first frame) finds the work done or under way instead of starting it.
    static void prefetch(const QString& path);

    // The asset decoded at its own size (not kept); null when it cannot be read.
    static QImage image(const QString& path);
};

} // namespace ui
