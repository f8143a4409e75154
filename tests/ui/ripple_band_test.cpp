// A ripple band as the player sees it: the rings round its picture, under the pointer and with
// the keyboard focus, stay whole inside a band no taller than the picture.
#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"
#include "ui/widgets/ripple_band.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// A shop picture the assets hold, whichever it is: the band is shown with an item's picture.
QString itemPicture() {
    const QStringList items = QDir(":/assets/Items").entryList({"*.png"}, QDir::Files, QDir::Name);
    return items.isEmpty() ? QString() : "assets/Items/" + items.first();
}

// Whether anything is drawn at (x, y) of a band's picture: its corner shows the background.
bool drawnAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) != image.pixel(0, 0);
}

} // namespace

class RippleBandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Theme::apply({}); }

    // A band whose picture cannot be drawn would show no picture to ring.
    void init() { QTest::failOnWarning(QRegularExpression("^Cannot load picture ")); }

    // Above the picture's centre the band's top row stays empty, and a ring shows just below
    // it: the ring is drawn whole, not cut flat by the band's edge.
    void ringsStayInsideTheBand_data() {
        QTest::addColumn<bool>("hovered");
        QTest::newRow("hover ring") << true;
        QTest::newRow("focus ring") << false;
    }

    void ringsStayInsideTheBand() {
        QFETCH(bool, hovered);
        const QString picture = itemPicture();
        QVERIFY2(!picture.isEmpty(), "no picture in the assets' Items folder");
        QWidget window;
        window.resize(440, 200);
        auto* band = new ui::RippleBand(
            picture, QSize(160, 160), ui::Fit::cover, "Top Hat", [] {}, &window);
        band->setGeometry(0, 20, 440, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (hovered) {
            QTest::mouseMove(band, QPoint(20, 80));
            QTRY_VERIFY(band->underMouse());
        } else {
            band->setFocus();
            QTest::keyClick(band, Qt::Key_Shift); // the ring shows after keys
            QTRY_VERIFY(ui::FocusRing::shownOn(band));
        }
        const QImage plain = [&picture] {
            QWidget other;
            ui::RippleBand quiet(
                picture, QSize(160, 160), ui::Fit::cover, "Top Hat", [] {}, &other);
            quiet.resize(440, 160);
            return quiet.grab().toImage();
        }();
        const QImage image = band->grab().toImage();
        const int middle = image.width() / 2;
        QVERIFY(!drawnAt(image, middle, 0));
        QVERIFY(!drawnAt(image, middle, image.height() - 1) ||
                drawnAt(plain, middle, image.height() - 1)); // the shadow may reach the edge
        // The ring adds ink above the picture, within a few rows of the top.
        bool ring = false;
        for (int y = 1; y < 8 && !ring; ++y)
            ring = drawnAt(image, middle, y) && !drawnAt(plain, middle, y);
        QVERIFY(ring);
    }
};

QTEST_MAIN(RippleBandTest)
#include "ripple_band_test.moc"
