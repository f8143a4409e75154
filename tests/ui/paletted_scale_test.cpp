// Shrinking paletted pictures straight from their indices: exact averages where the answer
// is known, the crop honoured, transparency premultiplied, and the real backdrop close to
// what Qt's own smooth scaling of a 32-bit copy gives.
#include "paletted_scale.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A paletted picture of the given width whose rows are given as palette indices.
QImage paletted(int width, const std::vector<std::vector<uchar>>& rows,
                const QList<QRgb>& palette) {
    QImage image(width, int(rows.size()), QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

const QList<QRgb> greys = {qRgb(0, 0, 0), qRgb(90, 90, 90), qRgb(180, 180, 180),
                           qRgb(255, 255, 255), qRgb(255, 0, 0)};

struct ShrinkCase {
    const char* name;
    QImage source;
    QRect crop;
    QSize size;
    std::vector<QRgb> expected; // row by row
    QImage::Format format;
};

class Shrink : public testing::TestWithParam<ShrinkCase> {};

TEST_P(Shrink, AveragesTheAreaEachPixelCovers) {
    const ShrinkCase& c = GetParam();
    const QImage result = ui::downscalePaletted(c.source, c.crop, c.size);
    ASSERT_EQ(result.size(), c.size);
    EXPECT_EQ(result.format(), c.format);
    for (int y = 0; y < c.size.height(); ++y)
        for (int x = 0; x < c.size.width(); ++x)
            EXPECT_EQ(result.pixel(x, y), c.expected[size_t(y * c.size.width() + x)])
                << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shrink,
    testing::Values(
        ShrinkCase{"TwoByTwoBlocks",
                   paletted(4, {{0, 3, 1, 1}, {3, 0, 1, 1}}, greys),
                   QRect(0, 0, 4, 2),
                   QSize(2, 1),
                   {qRgb(128, 128, 128), qRgb(90, 90, 90)},
                   QImage::Format_RGB32},
        // Three pixels into two: the middle one is split half and half.
        ShrinkCase{"FractionalShares",
                   paletted(3, {{0, 2, 3}}, greys),
                   QRect(0, 0, 3, 1),
                   QSize(2, 1),
                   {qRgb(60, 60, 60), qRgb(230, 230, 230)},
                   QImage::Format_RGB32},
        // The red border lies outside the crop and must not bleed in.
        ShrinkCase{"CropHonoured",
                   paletted(4, {{4, 4, 4, 4}, {4, 0, 3, 4}, {4, 3, 0, 4}, {4, 4, 4, 4}}, greys),
                   QRect(1, 1, 2, 2),
                   QSize(1, 1),
                   {qRgb(128, 128, 128)},
                   QImage::Format_RGB32},
        // Half transparent, half opaque white: half white, premultiplied (as pixel() gives
        // it for this format).
        ShrinkCase{"TransparencyPremultiplied",
                   paletted(2, {{0, 1}}, {qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255)}),
                   QRect(0, 0, 2, 1),
                   QSize(1, 1),
                   {qRgba(128, 128, 128, 128)},
                   QImage::Format_ARGB32_Premultiplied}),
    [](const testing::TestParamInfo<ShrinkCase>& info) { return info.param.name; });

TEST(Shrink, RefusesWhatItCannotDo) {
    const QImage small = paletted(2, {{0, 1}, {1, 0}}, greys);
    EXPECT_TRUE(ui::downscalePaletted(small, small.rect(), QSize(3, 1)).isNull());
    EXPECT_TRUE(ui::downscalePaletted(small, small.rect(), QSize(0, 1)).isNull());
    EXPECT_TRUE(ui::downscalePaletted(small, QRect(5, 5, 2, 2), QSize(1, 1)).isNull());
    EXPECT_TRUE(ui::downscalePaletted(small.convertToFormat(QImage::Format_RGB32), small.rect(),
                                      QSize(1, 1))
                    .isNull());
}

TEST(Expand, MatchesQtsConversionOfTheCrop) {
    const QImage image = paletted(3, {{0, 1, 2}, {3, 4, 0}}, greys);
    const QRect crop(1, 0, 2, 2);
    EXPECT_EQ(ui::expandPaletted(image, crop),
              image.copy(crop).convertToFormat(QImage::Format_RGB32));
}

// The backdrop as the first screen shows it, against Qt's smooth scaling of a 32-bit copy of
// the same crop: the two filters differ a little at edges, never by much on average.
TEST(Shrink, BackdropLooksLikeQtsSmoothScaling) {
    const QImage source = QImageReader(BACKGROUND_PICTURE).read();
    ASSERT_EQ(source.format(), QImage::Format_Indexed8);
    const QRect crop(465, 0, 670, 1200);
    const QSize size(480, 860);
    const QImage ours = ui::downscalePaletted(source, crop, size);
    const QImage qts = source.copy(crop)
                           .convertToFormat(QImage::Format_RGB32)
                           .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_EQ(ours.size(), qts.size());
    long long total = 0;
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
            total += d;
            worst = std::max(worst, d);
        }
    const double mean = double(total) / (size.width() * size.height() * 3);
    EXPECT_LT(mean, 2.0) << "worst pixel differs by " << worst;
}

} // namespace
