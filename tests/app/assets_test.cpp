// Every picture the game can ask for is in the built resources and decodes, at both pixel
// ratios the toolkit draws for.
#include "animal_image.h"
#include "data.h"
#include "mood.h"
#include "picture_cache.h"
#include "shop_item.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <optional>
#include <set>
#include <string>

namespace {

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

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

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
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
