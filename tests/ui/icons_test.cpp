// The icons are SVG files drawn by Qt's SVG icon engine: every icon file, the toolkit's and
// the game's, is packed, loads, and draws in the colour asked for at the size and pixel ratio
// asked for; a file that does not load draws nothing and says which file it is.
#include "ui/resources/icons.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

namespace {

// The icon files in a resource folder, by name, sorted.
QStringList iconFiles(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, {"*.svg"}, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).fileName();
    names.sort();
    return names;
}

const QString toolkitIcons = QStringLiteral(":/ui/icons");
const QString gameIcons = QStringLiteral(":/assets/icons");

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    // The icons the toolkit's title bar and the game's screens ask for are all packed.
    void everyIconIsPacked() {
        QCOMPARE(iconFiles(toolkitIcons), (QStringList{"back-arrow.svg", "chevron.svg"}));
        QCOMPARE(iconFiles(gameIcons), (QStringList{"bag.svg", "check.svg", "coin.svg", "heart.svg",
                                                    "help.svg", "swap.svg", "task-list.svg"}));
    }

    void everyIconDrawsInItsColour_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        for (const QString& folder : {toolkitIcons, gameIcons})
            for (const QString& name : iconFiles(folder))
                for (const qreal ratio : {1.0, 2.0})
                    QTest::newRow(qPrintable(QString("%1 at %2x").arg(name).arg(ratio)))
                        << folder + '/' + name << ratio;
    }

    // At 24 px, as large as it shows, with its pixels at the ratio asked for, so it is sharp;
    // every pixel drawn is in the colour asked for, and enough are drawn for a whole stroke.
    void everyIconDrawsInItsColour() {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        const QColor ink(0x1D, 0x6F, 0xB8);
        const QIcon icon = ui::Icons::tinted(path, ink);
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(QSize(24, 24), ratio);
        QCOMPARE(pixmap.size(), QSize(24, 24) * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 128)
                    continue;
                ++solid;
                QVERIFY2(std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                                 std::abs(c.blue() - ink.blue()) <=
                             6,
                         qPrintable(QString("%1 at (%2, %3)").arg(c.name()).arg(x).arg(y)));
            }
        }
        // The smallest, the chevron, covers some 35 of the 576 pixels at ratio 1.
        QVERIFY2(solid >= 20 * ratio * ratio, qPrintable(QString::number(solid)));
    }

    // One file asked for in several colours and modes at one size: each picture keeps its own
    // colour, the disabled one faded, whichever was drawn first.
    void oneFileDrawsInEachColourAskedFor() {
        const QString path = gameIcons + "/check.svg";
        const auto strongest = [&path](QColor ink, QIcon::Mode mode) {
            const QImage image = ui::Icons::tinted(path, ink)
                                     .pixmap(QSize(24, 24), 1.0, mode)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            QColor found = Qt::transparent;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() > found.alpha())
                        found = image.pixelColor(x, y);
            return found;
        };
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(strongest(Qt::red, QIcon::Normal).rgb(), QColor(Qt::red).rgb());
            QCOMPARE(strongest(Qt::blue, QIcon::Normal).rgb(), QColor(Qt::blue).rgb());
            const QColor faded = strongest(Qt::blue, QIcon::Disabled);
            QCOMPARE(faded.rgb(), QColor(Qt::blue).rgb());
            QVERIFY2(std::abs(faded.alpha() - 97) <= 2, qPrintable(QString::number(faded.alpha())));
        }
    }

    void aFileThatDoesNotLoadDrawsNothingAndNamesIt() {
        const QString path = QStringLiteral(":/ui/icons/no-such-icon.svg");
        // Qt's SVG reader says it cannot open the file (twice, as Qt 6.4 tries it twice); the
        // toolkit says which icon it was.
        const QRegularExpression cannotOpen("^Cannot open file .*no-such-icon");
        QTest::ignoreMessage(QtWarningMsg, cannotOpen);
        QTest::ignoreMessage(QtWarningMsg, cannotOpen);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The icon .*no-such-icon\\.svg does not load"));
        const QIcon icon = ui::Icons::tinted(path, Qt::black);
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(24, 24), 1.0).isNull());
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
