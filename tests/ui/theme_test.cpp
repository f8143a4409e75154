// The theme's palette for what cannot be used: a disabled control, and the items of a context
// menu that have nothing to act on, show their text faded, while usable ones read clearly.
#include "tests/support/contrast.h"
#include "ui/style/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The contrast of the darkest pixel in area of image against its lightest, the paper.
double inkContrast(const QImage& image, const QRect& area) {
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            if (gray < qGray(darkest.rgb()))
                darkest = image.pixelColor(x, y);
            if (gray > qGray(lightest.rgb()))
                lightest = image.pixelColor(x, y);
        }
    }
    return contrast(darkest, lightest);
}

// Usable text reads at 4.5:1 or more; faded text stays under 3:1 yet shows.
constexpr double kReadable = 4.5;
constexpr double kFaded = 3.0;

using Make = std::function<QWidget*()>;

} // namespace

Q_DECLARE_METATYPE(Make)

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Theme::apply({}); }

    // The standard menu of an empty field: with text on the clipboard, Paste is the one item
    // with something to act on.
    void anEmptyFieldsMenuFadesWhatItCannotDo() {
        QGuiApplication::clipboard()->setText("fox");
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        menu->adjustSize();
        const QImage image = menu->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        int enabled = 0;
        int disabled = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QRect row = menu->actionGeometry(action);
            const QRect area(row.topLeft() * ratio, row.size() * ratio);
            const double ink = inkContrast(image, area.adjusted(2, 1, -2, -1));
            if (action->isEnabled()) {
                ++enabled;
                QVERIFY2(ink >= kReadable, qPrintable(action->text() + QString::number(ink)));
            } else {
                ++disabled;
                QVERIFY2(ink > 1.2 && ink < kFaded,
                         qPrintable(action->text() + " " + QString::number(ink)));
            }
        }
        QCOMPARE(enabled, 1);
        QVERIFY(disabled >= 5);
    }

    void aDisabledControlShowsFaded_data() {
        QTest::addColumn<Make>("make");
        QTest::newRow("label") << Make([] { return new QLabel("Patches"); });
        QTest::newRow("text field") << Make([] { return new QLineEdit("Patches"); });
        QTest::newRow("push button") << Make([] { return new QPushButton("Patches"); });
    }

    void aDisabledControlShowsFaded() {
        QFETCH(Make, make);
        const auto ink = [&make](bool enabled) {
            const std::unique_ptr<QWidget> widget(make());
            widget->setEnabled(enabled);
            widget->resize(160, 40);
            const QImage image = widget->grab().toImage();
            // Inside the frame, on the text's own background.
            return inkContrast(image, image.rect().adjusted(4, 4, -4, -4));
        };
        const double usable = ink(true);
        const double faded = ink(false);
        QVERIFY2(usable >= kReadable, qPrintable(QString::number(usable)));
        QVERIFY2(faded > 1.2 && faded < kFaded, qPrintable(QString::number(faded)));
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
