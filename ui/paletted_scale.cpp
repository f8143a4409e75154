#include "paletted_scale.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// The palette as premultiplied colours, 256 entries, and whether
// every entry is opaque.
struct Palette {
    std::array<QRgb, 256> colours{};
    bool opaque = true;
};

Palette paletteOf(const QImage& source) {
    Palette palette;
    const QList<QRgb> table = source.colorTable();
    for (int i = 0; i < 256; ++i) {
        // An index past the end of the table (a broken file) reads as opaque black.
        const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
        palette.opaque = palette.opaque && qAlpha(colour) == 255;
        palette.colours[i] = qPremultiply(colour);
    }
    return palette;
}

QImage::Format formatFor(const Palette& palette) {
    return palette.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// One output cell along one axis: the source span [first, last] it averages, with the share
// of the first and last source pixels (the ones between count fully).
struct Span {
    int first = 0;
    int last = 0;
    float firstShare = 1;
    float lastShare = 1;
};

// How n source pixels fold into m <= n output cells, each cell covering n / m of them.
std::vector<Span> spans(int n, int m) {
    std::vector<Span> result(m);
    const double step = double(n) / m;
    for (int i = 0; i < m; ++i) {
        const double begin = i * step;
        const double end = std::min<double>(n, (i + 1) * step);
        Span& s = result[i];
        s.first = int(begin);
        s.last = std::max(s.first, int(std::ceil(end)) - 1);
        s.firstShare = float(std::min<double>(s.first + 1, end) - begin);
        s.lastShare = s.last == s.first ? s.firstShare : float(end - s.last);
    }
    return result;
}

float shareOf(const Span& s, int index) {
    if (index == s.first)
        return s.firstShare;
    if (index == s.last)
        return s.lastShare;
    return 1;
}

bool usable(const QImage& source, QRect& crop) {
    crop &= source.rect();
    return source.format() == QImage::Format_Indexed8 && !crop.isEmpty();
}

} // namespace

QImage expandPaletted(const QImage& source, QRect crop) {
    if (!usable(source, crop))
        return {};
    const Palette palette = paletteOf(source);
    QImage result(crop.size(), formatFor(palette));
    if (result.isNull())
        return result;
    for (int y = 0; y < crop.height(); ++y) {
        const uchar* in = source.constScanLine(crop.y() + y) + crop.x();
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < crop.width(); ++x)
            out[x] = palette.colours[in[x]];
    }
    return result;
}

QImage downscalePaletted(const QImage& source, QRect crop, QSize size) {
    if (!usable(source, crop) || size.isEmpty() || size.width() > crop.width() ||
        size.height() > crop.height())
        return {};
    const Palette palette = paletteOf(source);
    QImage result(size, formatFor(palette));
    if (result.isNull())
        return result;

    const std::vector<Span> columns = spans(crop.width(), size.width());
    const std::vector<Span> rows = spans(crop.height(), size.height());
    const float area = float(crop.width()) / size.width() * float(crop.height()) / size.height();

    // Per output column, four channels: one source row folded horizontally, and the sum of
    // the source rows that make up the output row being built.
    std::vector<float> folded(size_t(size.width()) * 4);
    std::vector<float> sum(folded.size());
    for (int oy = 0; oy < size.height(); ++oy) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& rowSpan = rows[oy];
        for (int sy = rowSpan.first; sy <= rowSpan.last; ++sy) {
            const uchar* in = source.constScanLine(crop.y() + sy) + crop.x();
            for (int ox = 0; ox < size.width(); ++ox) {
                const Span& colSpan = columns[ox];
                float a = 0, r = 0, g = 0, b = 0;
                for (int sx = colSpan.first; sx <= colSpan.last; ++sx) {
                    const QRgb c = palette.colours[in[sx]];
                    const float w = shareOf(colSpan, sx);
                    a += w * qAlpha(c);
                    r += w * qRed(c);
                    g += w * qGreen(c);
                    b += w * qBlue(c);
                }
                float* f = &folded[size_t(ox) * 4];
                f[0] = a, f[1] = r, f[2] = g, f[3] = b;
            }
            const float w = shareOf(rowSpan, sy);
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += w * folded[i];
        }
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(oy));
        const auto channel = [area](float v) { return std::clamp(int(v / area + 0.5f), 0, 255); };
        for (int ox = 0; ox < size.width(); ++ox) {
            const float* s = &sum[size_t(ox) * 4];
            const int alpha = palette.opaque ? 255 : channel(s[0]);
            out[ox] = qRgba(std::min(channel(s[1]), alpha), std::min(channel(s[2]), alpha),
                            std::min(channel(s[3]), alpha), alpha);
        }
    }
    return result;
}

} // namespace ui
