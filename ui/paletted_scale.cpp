#include "paletted_scale.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <system_error>
#include <vector>

namespace ui {

namespace {

// The palette as 256 premultiplied colours, and whether every entry is opaque.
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

// Four float channels handled as one vector (GCC and Clang vector extension).
using Lanes = float __attribute__((vector_size(16)));
using Whole = int __attribute__((vector_size(16)));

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

    // The palette as four float channels, so the sums below are plain multiply-adds.
    // The palette as four float lanes (alpha, red, green, blue), so every sum below is one
    // vector multiply-add per source pixel.
    std::vector<Lanes> channels(256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = palette.colours[size_t(i)];
        channels[size_t(i)] =
            Lanes{float(qAlpha(c)), float(qRed(c)), float(qGreen(c)), float(qBlue(c))};
    }
    // Every output column's source pixels (relative to the crop) with their shares.
    struct Tap {
        int column;
        float share;
    };
    std::vector<Tap> taps;
    std::vector<size_t> firstTap(size_t(size.width()) + 1);
    const std::vector<Span> columns = spans(crop.width(), size.width());
    for (int ox = 0; ox < size.width(); ++ox) {
        firstTap[size_t(ox)] = taps.size();
        const Span& span = columns[size_t(ox)];
        for (int sx = span.first; sx <= span.last; ++sx)
            taps.push_back({sx, shareOf(span, sx)});
    }
    firstTap.back() = taps.size();
    const std::vector<Span> rows = spans(crop.height(), size.height());
    const float area = float(crop.width()) / size.width() * float(crop.height()) / size.height();
    const Lanes perArea = Lanes{1, 1, 1, 1} / area;
    const Lanes rounding = Lanes{0.5f, 0.5f, 0.5f, 0.5f};
    uchar* const bits = result.bits();
    const qsizetype stride = result.bytesPerLine();

    const auto shrinkRows = [&](int from, int to) {
        const auto width = size_t(size.width());
        // One source row folded to the output's width (kept: the row between two output
        // rows is needed by both), and the sum of the rows making up one output row.
        std::vector<Lanes> folded(width);
        int foldedRow = -1;
        std::vector<Lanes> sum(width);
        for (int oy = from; oy < to; ++oy) {
            std::fill(sum.begin(), sum.end(), Lanes{});
            const Span& rowSpan = rows[size_t(oy)];
            for (int sy = rowSpan.first; sy <= rowSpan.last; ++sy) {
                if (sy != foldedRow) {
                    const uchar* in = source.constScanLine(crop.y() + sy) + crop.x();
                    for (size_t ox = 0; ox < width; ++ox) {
                        Lanes pixel{};
                        for (size_t t = firstTap[ox]; t < firstTap[ox + 1]; ++t)
                            pixel += taps[t].share * channels[in[taps[t].column]];
                        folded[ox] = pixel;
                    }
                    foldedRow = sy;
                }
                const float rowShare = shareOf(rowSpan, sy);
                for (size_t ox = 0; ox < width; ++ox)
                    sum[ox] += rowShare * folded[ox];
            }
            auto* out = reinterpret_cast<QRgb*>(bits + oy * stride);
            for (size_t ox = 0; ox < width; ++ox) {
                // Shares add up to the area; sums never go below 0, nor above 255 by more
                // than rounding.
                const Whole v = __builtin_convertvector(sum[ox] * perArea + rounding, Whole);
                const int alpha = palette.opaque ? 255 : std::min(v[0], 255);
                out[ox] = qRgba(std::min(v[1], alpha), std::min(v[2], alpha), std::min(v[3], alpha),
                                alpha);
            }
        }
    };
    // Large pictures are shrunk in two halves at once: the first frame waits for this.
    const int half = size.height() / 2;
    if (qsizetype(crop.width()) * crop.height() < 256 * 1024) {
        shrinkRows(0, size.height());
        return result;
    }
    std::future<void> lower;
    try {
        lower = std::async(std::launch::async, shrinkRows, half, size.height());
    } catch (const std::system_error&) {
        shrinkRows(half, size.height());
    }
    shrinkRows(0, half);
    if (lower.valid())
        lower.get();
    return result;
}

} // namespace ui
