// Every picture the game can ask for is in the built resources and decodes, at both pixel
// ratios the toolkit draws for; every picture packed into the resources decodes the same way
// and shows what its source SVG shows, rendered again with rsvg-convert as
// scripts/render-assets.sh renders it; every pet picture has its closed-eye overlay.
#include "app/model/animal_image.h"
#include "app/model/data.h"
#include "app/model/mood.h"
#include "app/model/shop_item.h"
#include "app/widgets/pet_figure.h"
#include "ui/resources/picture_cache.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

// The resource folder every asset loads from, and the folder of their SVG sources.
const QString packedRoot = QStringLiteral(":/assets");
const QString sourceRoot = QStringLiteral(FERNQUILL_ASSET_SOURCES);

// The pet picture the model chooses for each mood, with each item worn and with none.
std::set<std::string> petPictures() {
    std::set<std::string> paths;
    const std::int64_t moods[] = {33, 66, 100};
    std::vector<std::optional<ShopItem>> items{std::nullopt};
    for (const Costume& costume : costumes)
        items.push_back(costume.item);
    for (std::int64_t happiness : moods) {
        for (const std::optional<ShopItem>& item : items) {
            Data::reset();
            Data::happiness = happiness;
            if (item)
                Data::flagsOf(*item).equipped = true;
            animalImage().refreshImage();
            paths.insert(Data::imagePath);
        }
    }
    Data::reset();
    return paths;
}

// Every PNG packed into the resources, relative to the resource folder
// ("fox-images/sad-fox.png"), sorted.
QStringList packedPictures() {
    QStringList pictures;
    QDirIterator it(packedRoot, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pictures << QDir(packedRoot).relativeFilePath(it.next());
    pictures.sort();
    return pictures;
}

// The packed picture's source and the zoom render-assets.sh renders it at: the SVG of the same
// path under assets/src/ without any "@2x"; a picture that also ships with Qt's "@2x" name is
// rendered at half the SVG's own size, and its "@2x" file (like every other) at the SVG's own
// size.
struct Source {
    QString svg;
    double zoom = 1.0;
};

Source sourceOf(const QString& picture, const QStringList& packed) {
    QString base = picture;
    base.chop(int(qstrlen(".png")));
    const bool highDpi = base.endsWith("@2x");
    if (highDpi)
        base.chop(int(qstrlen("@2x")));
    const bool hasHighDpi = !highDpi && packed.contains(base + "@2x.png");
    return {sourceRoot + '/' + base + ".svg", hasHighDpi ? 0.5 : 1.0};
}

// rsvg-convert's rendering of svg at zoom, or a null image with why in error.
QImage render(const Source& source, QString* error) {
    QProcess rsvg;
    rsvg.start("rsvg-convert",
               {"--format=png", "--zoom=" + QString::number(source.zoom), source.svg});
    if (!rsvg.waitForFinished(60'000) || rsvg.exitStatus() != QProcess::NormalExit ||
        rsvg.exitCode() != 0) {
        *error = "rsvg-convert (Debian package librsvg2-bin) failed on " + source.svg + ": " +
                 rsvg.errorString() + " " + QString::fromLocal8Bit(rsvg.readAllStandardError());
        return {};
    }
    QImage image;
    if (!image.loadFromData(rsvg.readAllStandardOutput(), "PNG"))
        *error = "rsvg-convert's output for " + source.svg + " does not decode";
    return image;
}

// How far two pictures of one size are apart, over premultiplied RGBA on a 0..255 scale: the
// mean absolute difference over every channel of every pixel, and the largest such mean over
// any 16x16 tile, which a change to a small part (a face, a hat) cannot hide in.
struct Difference {
    double mean = 0;
    double worstTile = 0;
};

// The backdrop's 256-colour parts are the furthest apart from their renderings, at under 0.1
// on average and under 3 in a tile; everything else renders back exactly. A wrong picture is
// tens apart on average and over a hundred in its worst tile.
constexpr double maxMeanDifference = 0.5;
constexpr double maxTileDifference = 8.0;

Difference difference(const QImage& a, const QImage& b) {
    constexpr int tile = 16;
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int tilesAcross = (x.width() + tile - 1) / tile;
    const int tilesDown = (x.height() + tile - 1) / tile;
    std::vector<double> tileSums(std::size_t(tilesAcross * tilesDown), 0.0);
    std::vector<int> tileCounts(tileSums.size(), 0);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int column = 0; column < x.width(); ++column) {
            int sum = 0;
            for (int channel = 0; channel < 4; ++channel)
                sum += std::abs(int(p[4 * column + channel]) - int(q[4 * column + channel]));
            const auto k = std::size_t((row / tile) * tilesAcross + column / tile);
            tileSums[k] += sum;
            tileCounts[k] += 4;
            total += sum;
        }
    }
    Difference d;
    d.mean = total / (4.0 * x.width() * x.height());
    for (std::size_t k = 0; k < tileSums.size(); ++k)
        d.worstTile = std::max(d.worstTile, tileSums[k] / tileCounts[k]);
    return d;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    // What the game asks for: the model's pet pictures (one per mood with each costume worn
    // and with none, so a costume row without its pictures fails here), each costume's shop
    // picture, the backdrop and the logo.
    void everyPictureDecodes_data() {
        QTest::addColumn<QString>("path");
        const std::set<std::string> pets = petPictures();
        QCOMPARE(pets.size(), std::size_t(3 * (costumes.size() + 1)));
        for (const std::string& path : pets)
            QTest::newRow(path.c_str()) << QString::fromStdString(path);
        for (const Costume& costume : costumes)
            QTest::newRow(costume.shopPicture) << QString(costume.shopPicture);
        for (const char* path : {"assets/images/Background.png", "assets/images/logo.png"})
            QTest::newRow(path) << QString(path);
    }

    void everyPictureDecodes() {
        QFETCH(QString, path);
        QImageReader reader(":/" + path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap drawn = ui::PictureCache::get(path, QSize(64, 64), ui::Fit::cover, ratio);
            QVERIFY2(!drawn.isNull(), qPrintable(path + " at ratio " + QString::number(ratio)));
        }
    }

    // Every pet picture the model can name has its closed-eye overlay, by the name the pet
    // screen derives from the picture's, the same size as the picture, decoding at both ratios.
    void everyPetPictureHasItsClosedEyes_data() {
        QTest::addColumn<QString>("path");
        for (const std::string& path : petPictures())
            QTest::newRow(path.c_str()) << QString::fromStdString(path);
    }

    void everyPetPictureHasItsClosedEyes() {
        QFETCH(QString, path);
        const QString overlay = PetFigure::overlayOf(path);
        QVERIFY2(!overlay.isEmpty(), qPrintable(path + " has no closed-eye overlay"));
        QCOMPARE(ui::PictureCache::naturalSize(overlay), ui::PictureCache::naturalSize(path));
        for (qreal ratio : {1.0, 2.0, 3.0}) {
            const QPixmap drawn =
                ui::PictureCache::get(overlay, QSize(250, 250), ui::Fit::contain, ratio);
            QVERIFY2(!drawn.isNull(), qPrintable(overlay + " at ratio " + QString::number(ratio)));
            QCOMPARE(drawn.size(),
                     ui::PictureCache::get(path, QSize(250, 250), ui::Fit::contain, ratio).size());
        }
    }

    // Every packed picture, whether or not the game asks for it by that name: its file decodes,
    // and as an asset (the plain name, which the cache resolves to the "@2x" file for ratio 2
    // where there is one) it draws at both ratios.
    void everyPackedPictureDecodes_data() {
        QTest::addColumn<QString>("picture");
        const QStringList pictures = packedPictures();
        QVERIFY2(pictures.size() >= int(3 * (costumes.size() + 1) + costumes.size()),
                 qPrintable(pictures.join(", ")));
        for (const QString& picture : pictures)
            QTest::newRow(qPrintable(picture)) << picture;
    }

    void everyPackedPictureDecodes() {
        QFETCH(QString, picture);
        QImageReader reader(packedRoot + '/' + picture);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(picture + ": " + reader.errorString()));
        if (picture.endsWith("@2x.png"))
            return; // drawn through its plain name's row
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap drawn =
                ui::PictureCache::get("assets/" + picture, QSize(64, 64), ui::Fit::cover, ratio);
            QVERIFY2(!drawn.isNull(), qPrintable(picture + " at ratio " + QString::number(ratio)));
        }
    }

    // Each packed picture is its source rendered again at the same zoom: the same size, and
    // apart by no more than pngquant's 256-colour dithering (the backdrop's middle part) or
    // optipng leave. A picture swapped for another, or left stale by a changed source, is
    // further apart than that in its worst tile.
    void everyPackedPictureMatchesItsSource_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<double>("zoom");
        const QStringList pictures = packedPictures();
        for (const QString& picture : pictures) {
            const Source source = sourceOf(picture, pictures);
            QTest::newRow(qPrintable(picture)) << picture << source.svg << source.zoom;
        }
    }

    void everyPackedPictureMatchesItsSource() {
        QFETCH(QString, picture);
        QFETCH(QString, svg);
        QFETCH(double, zoom);
        QVERIFY2(QFileInfo::exists(svg), qPrintable(picture + " has no source " + svg));
        QImageReader reader(packedRoot + '/' + picture);
        const QImage packed = reader.read();
        QVERIFY2(!packed.isNull(), qPrintable(picture + ": " + reader.errorString()));
        QString error;
        const QImage rendered = render({svg, zoom}, &error);
        QVERIFY2(!rendered.isNull(), qPrintable(error));
        QCOMPARE(packed.size(), rendered.size());
        const Difference d = difference(packed, rendered);
        const QString apart = QString("%1 is %2 apart from its source on average and %3 in its "
                                      "worst tile")
                                  .arg(picture)
                                  .arg(d.mean, 0, 'f', 3)
                                  .arg(d.worstTile, 0, 'f', 3);
        QVERIFY2(d.mean <= maxMeanDifference && d.worstTile <= maxTileDifference,
                 qPrintable(apart));
    }

    // Every SVG source has its picture packed: art added to assets/src/ but never rendered,
    // or rendered but never packed, is missing from the game.
    void everySourceIsPacked() {
        const QStringList pictures = packedPictures();
        QDirIterator it(sourceRoot, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        int sources = 0;
        while (it.hasNext()) {
            QString picture = QDir(sourceRoot).relativeFilePath(it.next());
            picture.replace(QRegularExpression("\\.svg$"), ".png");
            QVERIFY2(pictures.contains(picture), qPrintable(picture + " is not packed"));
            ++sources;
        }
        QVERIFY2(sources > 0, qPrintable("no SVG sources under " + sourceRoot));
    }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
