#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTransform>

namespace ui {

enum class Fit {
    cover,   // fill the box, keep proportions, crop what overflows, centred
    contain, // fit inside the box, keep proportions, nothing cropped
    crop     // the centred part of the picture at its own size when it covers the box, with
             // no resampling; cover when it is smaller than the box
};

// Asset pictures, shared by every screen, each scaled once to each size and pixel ratio it is
// shown at. An asset is drawn for a device pixel ratio of 2, unless a file with Qt's high-DPI
// suffix stands beside it ("Background.png" and "Background@2x.png"): then the plain file is
// drawn for ratio 1 and serves ratios up to 1, the "@2x" file serves every higher ratio.
class PictureCache {
public:
    // The asset at path (relative to the asset root, e.g. "assets/images/logo.png") drawn
    // into a box of the given logical size at the given device pixel ratio. For cover the
    // result is exactly the box; for contain it is the fitted size. An empty box, or a missing
    // or unreadable asset, gives a null pixmap; the asset gives a warning naming it.
    static QPixmap get(const QString& path, QSize box, Fit fit, qreal pixelRatio);

    // Where get() puts the picture: the map from the picture's logical coordinates (those of
    // naturalSize) to the box's, for what is drawn at the box's top left. Worked out from the
    // sizes alone, without decoding; a "@2x" file is taken to be exactly twice the plain one.
    // The identity for an empty box or an unreadable asset.
    static QTransform placement(const QString& path, QSize box, Fit fit, qreal pixelRatio);

    // Starts decoding the asset's file for the given ratio on a worker thread of Qt's global
    // pool, so that the first get() that needs it (typically the first frame's) finds the work
    // done or under way.
    static void prefetch(const QString& path, qreal pixelRatio);

    // The asset's own logical size: the plain file's pixel size over the ratio it is drawn
    // for, read once per asset. An invalid size, with one warning, when the asset cannot be
    // read.
    static QSize naturalSize(const QString& path);

    // The asset's variant named with tag before its suffix ("assets/images/Background-full.png"
    // for "assets/images/Background.png" and "-full"); empty when the assets hold no such file.
    static QString variant(const QString& path, const QString& tag);
};

} // namespace ui
