#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace ui {

// The part crop of a paletted (Indexed8) picture, scaled to size with area averaging, as
// RGB32 when every palette entry is opaque and ARGB32_Premultiplied otherwise. Reads each
// cropped source pixel once and allocates only the result, so a large paletted picture is
// shown without a full-size 32-bit copy of it. crop is clipped to the picture; size must not
// be larger than the clipped crop in either direction (it only shrinks). A null image for a
// source that is not paletted, an empty crop or an empty size.
QImage downscalePaletted(const QImage& source, QRect crop, QSize size);

// The part crop of a paletted picture at its own size in 32 bits, converted in one pass over
// the cropped pixels only; formats and null cases as for downscalePaletted().
QImage expandPaletted(const QImage& source, QRect crop);

} // namespace ui
