// The picture cache on the game's own assets: each picture scaled once per size and pixel
// ratio, cover and contain sizes, the high-DPI file for ratios above 1, a picture decoded
// ahead on a worker, the backdrop's full scene for the areas its middle part does not
// serve, and a missing asset drawn as nothing with a warning naming it.
#include "ui/resources/picture_cache.h"
#include "ui/widgets/backdrop.h"

#include <QApplication>
#include <QTest>

using ui::Fit;
using ui::PictureCache;

// Each slot named with _data fills the table for the slot of the same name, which Qt Test then
// runs once per row. PictureCache is called through static functions and no slot clears it, so a
// picture asked for in one test may still be held in the next. A test must therefore not count on
// a request being the first of its kind.
class PictureCacheTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void sameRequestIsAHit();
    void eachSizeAndRatioIsAPictureOfItsOwn_data();
    void eachSizeAndRatioIsAPictureOfItsOwn();
    void naturalSize_data();
    void naturalSize();
    void prefetchedPictureIsDrawnAsAnyOther();
    void missingAssetDrawsNothingAndNamesIt();
    void backdropShowsTheSceneWhereThePartDoesNotServe_data();
    void backdropShowsTheSceneWhereThePartDoesNotServe();
    void backdropIsAPlainCrop_data();
    void backdropIsAPlainCrop();
};

// Paths are given as the cache takes them, without the resource prefix. backdropIsAPlainCrop puts
// ":/" in front to read the same files itself.
const QString logo = "assets/images/logo.png";             // 480 x 240, drawn for ratio 2
const QString backdrop = "assets/images/Background.png";   // 524 x 672, and 1048 x 1344 @2x
const QString scene = "assets/images/Background-full.png"; // 1600 x 1200

// A drawing's pixels, in one format to compare them in.
QImage opaque(const QPixmap& pixmap) {
    // QImage's == is false for images of different formats, even where they show the same colours.
    // RGB32 also leaves alpha out of the comparison.
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

void PictureCacheTest::sizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Fit>("fit");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    // Box sizes are logical and the expected sizes are in device pixels. The logo is twice as wide
    // as it is high, so the tighter side decides: a height of 100 gives a width of 200, well
    // inside 300.
    QTest::newRow("ContainWiderBoxFitsTheHeight")
        << logo << QSize(300, 100) << Fit::contain << 1.0 << QSize(200, 100);
    QTest::newRow("ContainSquareFitsTheWidth")
        << logo << QSize(150, 150) << Fit::contain << 1.0 << QSize(150, 75);
    // The box is 300 x 300 in device pixels, which the logo fills in width: 300 x 150.
    QTest::newRow("ContainAtRatio2HasTwiceThePixels")
        << logo << QSize(150, 150) << Fit::contain << 2.0 << QSize(300, 150);
    // To cover, the looser side decides: the logo at a height of 160 is 320 wide, and half of that
    // width falls outside the box and is cut off.
    QTest::newRow("CoverIsExactlyTheBox")
        << logo << QSize(160, 160) << Fit::cover << 1.0 << QSize(160, 160);
    QTest::newRow("CoverAtRatio2IsTheBoxInDevicePixels")
        << logo << QSize(160, 160) << Fit::cover << 2.0 << QSize(320, 320);
    QTest::newRow("BackdropDefaultWindow")
        << backdrop << QSize(480, 672) << Fit::cover << 1.0 << QSize(480, 672);
    QTest::newRow("BackdropBelowTitleBarAtRatio2")
        << backdrop << QSize(480, 616) << Fit::cover << 2.0 << QSize(960, 1232);
    // A ratio between whole numbers scales the box as exactly as the others: 480 * 1.5 = 720 and
    // 672 * 1.5 = 1008.
    QTest::newRow("BackdropFractionalRatio")
        << backdrop << QSize(480, 672) << Fit::cover << 1.5 << QSize(720, 1008);
}

void PictureCacheTest::sizes() {
    QFETCH(QString, path);
    QFETCH(QSize, box);
    QFETCH(Fit, fit);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QPixmap pixmap = PictureCache::get(path, box, fit, ratio);
    // QPixmap::size() counts device pixels. The ratio checked next is what makes a painter draw
    // those pixels at the logical size of the box.
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
}

void PictureCacheTest::sameRequestIsAHit() {
    const QPixmap first = PictureCache::get(logo, QSize(120, 60), Fit::contain, 2.0);
    const QPixmap again = PictureCache::get(logo, QSize(120, 60), Fit::contain, 2.0);
    // Null pixmaps share the cache key 0, so two failed loads would pass the comparison below.
    QVERIFY(!first.isNull());
    // Copies of one pixmap keep its cache key, while a picture scaled anew would have another.
    // Equal keys thus show that the second request did no scaling.
    QCOMPARE(again.cacheKey(), first.cacheKey());
}

void PictureCacheTest::eachSizeAndRatioIsAPictureOfItsOwn_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Fit>("fit");
    QTest::addColumn<qreal>("ratio");

    // The base picture is 90 x 90, cover, at ratio 1. Each row changes just one of the three, so a
    // part left out of the cache's lookup makes its own row fail.
    QTest::newRow("OtherSize") << QSize(100, 100) << Fit::cover << 1.0;
    QTest::newRow("OtherRatio") << QSize(90, 90) << Fit::cover << 2.0;
    QTest::newRow("OtherFit") << QSize(90, 90) << Fit::contain << 1.0;
}

void PictureCacheTest::eachSizeAndRatioIsAPictureOfItsOwn() {
    QFETCH(QSize, box);
    QFETCH(Fit, fit);
    QFETCH(qreal, ratio);
    const QPixmap base = PictureCache::get(logo, QSize(90, 90), Fit::cover, 1.0);
    const QPixmap other = PictureCache::get(logo, box, fit, ratio);
    QVERIFY(!other.isNull());
    QVERIFY(other.cacheKey() != base.cacheKey());
    // A different key alone could also come from the same picture made twice. The contained logo
    // is 90 x 45 and the one for ratio 2 is 180 x 180, so the result itself must differ from the
    // base.
    QVERIFY(other.size() != base.size() || other.devicePixelRatio() != base.devicePixelRatio());
}

void PictureCacheTest::naturalSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Natural size is logical: the file's 480 x 240 pixels divided by the ratio 2 it is drawn for.
    QTest::newRow("DrawnForRatio2") << logo << QSize(240, 120);
    QTest::newRow("PlainFileBesideAnAt2xFile") << backdrop << QSize(480, 680);
}

void PictureCacheTest::naturalSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(PictureCache::naturalSize(path), size);
}

void PictureCacheTest::prefetchedPictureIsDrawnAsAnyOther() {
    // Nothing waits between this call and the next, so get must return the whole picture whether
    // or not the decoding ahead has finished.
    PictureCache::prefetch(backdrop, 2.0);
    const QPixmap pixmap = PictureCache::get(backdrop, QSize(300, 400), Fit::cover, 2.0);
    QCOMPARE(pixmap.size(), QSize(600, 800));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
}

void PictureCacheTest::missingAssetDrawsNothingAndNamesIt() {
    const QString missing = "assets/images/missing.png";
    // The expectation has to stand before the call that warns. It serves for one message, and the
    // test fails if that message does not come, so it is set again for naturalSize below.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Cannot load picture assets/images/missing\\.png"));
    QVERIFY(PictureCache::get(missing, QSize(40, 40), Fit::contain, 1.0).isNull());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Cannot load picture assets/images/missing\\.png"));
    // A default QSize is invalid, but 0 x 0 counts as valid: an empty size would not pass for a
    // missing picture.
    QVERIFY(!PictureCache::naturalSize(missing).isValid());
}

void PictureCacheTest::backdropShowsTheSceneWhereThePartDoesNotServe_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shown");

    // The rows up to 480 x 680 expect the part. Being wider alone (524 x 600) or taller alone (480
    // x 800) is enough to call for the scene.
    QTest::newRow("DefaultWindow") << QSize(480, 672) << backdrop;
    QTest::newRow("DefaultWindowSlimMenuBar") << QSize(480, 680) << backdrop;
    QTest::newRow("BelowTitleBar") << QSize(480, 616) << backdrop;
    QTest::newRow("Narrower") << QSize(300, 500) << backdrop;
    QTest::newRow("Wider") << QSize(524, 600) << scene;
    QTest::newRow("Taller") << QSize(480, 800) << scene;
    QTest::newRow("WideWindow") << QSize(1600, 876) << scene;
}

void PictureCacheTest::backdropShowsTheSceneWhereThePartDoesNotServe() {
    QFETCH(QSize, size);
    QFETCH(QString, shown);
    ui::Backdrop view(backdrop, new QWidget);
    view.resize(size);
    // The expected picture comes from the cache under the file the row names, so comparing pixels
    // tells which of the two the backdrop drew. A grab has the widget's own pixel ratio, and
    // matches this one where that ratio is 1.
    const QImage expected = opaque(PictureCache::get(shown, size, Fit::crop, 1.0));
    QVERIFY(!expected.isNull());
    QVERIFY(opaque(view.grab()) == expected);
}

// Where the picture covers the backdrop, the backdrop is the middle of its rendering, cut at
// its own size at either pixel ratio: not a pixel resampled.
void PictureCacheTest::backdropIsAPlainCrop_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    // Each size comes at both ratios, and file names the rendering its pixels must come from: the
    // plain one at 1, the @2x one at 2.
    QTest::newRow("DefaultWindow1x") << QSize(480, 674) << 1.0 << ":/" + backdrop;
    QTest::newRow("DefaultWindow2x")
        << QSize(480, 674) << 2.0 << ":/assets/images/Background@2x.png";
    QTest::newRow("BelowTitleBar1x") << QSize(480, 618) << 1.0 << ":/" + backdrop;
    QTest::newRow("BelowTitleBar2x")
        << QSize(480, 618) << 2.0 << ":/assets/images/Background@2x.png";
}

void PictureCacheTest::backdropIsAPlainCrop() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    ui::Backdrop view(backdrop, new QWidget);
    view.resize(size);
    // The proof has two steps: the widget shows the cache's crop at ratio 1, and the cache's crop
    // at the row's ratio is the middle of the file.
    QVERIFY(opaque(view.grab()) == opaque(PictureCache::get(backdrop, size, Fit::crop, 1.0)));
    const QImage drawn = PictureCache::get(backdrop, size, Fit::crop, ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Read straight from the resources, past the cache, so that the cache is not compared with
    // itself.
    const QImage rendering(file);
    QVERIFY(!rendering.isNull());
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // Half the surplus is left off on each side. Integer division drops the half pixel of an odd
    // surplus, and the cache has to place its cut in the same way, since a shift of one pixel
    // fails the comparison.
    const QImage middle = rendering
                              .copy(QRect(QPoint((rendering.width() - pixels.width()) / 2,
                                                 (rendering.height() - pixels.height()) / 2),
                                          pixels))
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), pixels);
    QVERIFY(drawn == middle);
}

QTEST_MAIN(PictureCacheTest)
#include "picture_cache_test.moc"
