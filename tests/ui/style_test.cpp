// The toolkit's controls as Style paints them from their style options: each fill follows
// the control's state (under the pointer, pressed), the focus ring (a text's reading highlight)
// shows only while the player uses the keyboard, and cards and framed boxes get their faces, shadow
// and tail. A few pixels of each, grabbed from a window on a known backdrop, where a state lost on
// its way into the option, or a control the style does not recognise, would show another colour.
#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card.h"
#include "ui/widgets/framed_box.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/text.h"

#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

enum class State { plain, hovered, pressed };

// A window on backdrop holding one control, shown and active so the control can take focus.
class Stage {
public:
    explicit Stage(QColor backdrop) {
        window_.setAutoFillBackground(true);
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, backdrop);
        window_.setPalette(palette);
        window_.resize(320, 160);
    }

    QWidget* window() { return &window_; }

    bool show() {
        window_.show();
        window_.activateWindow();
        return QTest::qWaitForWindowExposed(&window_) && QTest::qWaitForWindowActive(&window_);
    }

    // What the player sees of control.
    QImage picture(QWidget* control) {
        return window_.grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QWidget window_;
};

// colour painted at alpha over backdrop, as the window shows it.
QColor over(QColor colour, QColor backdrop) {
    const double a = colour.alphaF();
    const auto mix = [a](int top, int below) {
        return int(std::lround(top * a + below * (1 - a)));
    };
    return QColor(mix(colour.red(), backdrop.red()), mix(colour.green(), backdrop.green()),
                  mix(colour.blue(), backdrop.blue()));
}

bool near(QColor seen, QColor expected) {
    return std::abs(seen.red() - expected.red()) <= 2 &&
           std::abs(seen.green() - expected.green()) <= 2 &&
           std::abs(seen.blue() - expected.blue()) <= 2;
}

QString describe(QColor seen, QColor expected) {
    return QString("saw %1, expected %2").arg(seen.name(), expected.name());
}

using Make = std::function<QWidget*(QWidget* parent)>;
using Colour = std::function<QColor()>; // read after the theme is applied

QWidget* button(ui::Button::Kind kind, bool onDark, QWidget* parent) {
    auto* made = new ui::Button(
        kind, "Patches", [] {}, parent);
    made->setOnDark(onDark);
    made->resize(made->sizeHint());
    return made;
}

QWidget* iconButton(QWidget* parent) {
    QPixmap blank(24, 24);
    blank.fill(Qt::transparent);
    return new ui::IconButton(
        QIcon(blank), "Help", "Opens the help", [] {}, parent);
}

QWidget* readableText(QWidget* parent) {
    auto* made = new ui::Text("Patches", {.pixels = 16}, parent);
    made->setReadableByKeyboard();
    made->resize(made->sizeHint());
    return made;
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Colour)
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(std::function<void(ui::Button&)>)

class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Theme::apply({}); }

    // The fill just inside a button's box, left of its text, for each state.
    void buttonFillsFollowTheirState_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<State>("state");
        QTest::addColumn<Colour>("fill");
        using K = ui::Button::Kind;
        using T = ui::Theme;
        const Make raised = [](QWidget* p) { return button(K::raised, false, p); };
        const Make text = [](QWidget* p) { return button(K::text, false, p); };
        const Make textOnDark = [](QWidget* p) { return button(K::text, true, p); };
        const Make icon = iconButton;
        QTest::newRow("raised") << raised << State::plain << Colour(T::primaryFill);
        QTest::newRow("raised under the pointer")
            << raised << State::hovered << Colour([] { return T::darkShade(700); });
        QTest::newRow("raised pressed")
            << raised << State::pressed << Colour([] { return T::darkShade(900); });
        QTest::newRow("text under the pointer")
            << text << State::hovered << Colour([] { return T::paleTint(50); });
        QTest::newRow("text pressed")
            << text << State::pressed << Colour([] { return T::paleTint(100); });
        QTest::newRow("text on dark under the pointer")
            << textOnDark << State::hovered << Colour([] { return T::colours().onDarkHover; });
        QTest::newRow("text on dark pressed")
            << textOnDark << State::pressed << Colour([] { return T::colours().onDarkPressed; });
        QTest::newRow("icon under the pointer")
            << icon << State::hovered << Colour([] { return T::colours().hoverShade; });
        QTest::newRow("icon pressed")
            << icon << State::pressed << Colour([] { return T::colours().pressShade; });
    }

    void buttonFillsFollowTheirState() {
        QFETCH(Make, make);
        QFETCH(State, state);
        QFETCH(Colour, fill);
        // A text button on dark stands on a night-blue picture.
        const bool onDark = QByteArray(QTest::currentDataTag()).contains("on dark");
        const QColor backdrop = onDark ? QColor(0x203040) : ui::Theme::colours().pageTop;
        Stage stage(backdrop);
        auto* control = static_cast<QAbstractButton*>(make(stage.window()));
        control->setFocusPolicy(Qt::NoFocus); // no ring, whatever the last input
        QVERIFY(stage.show());
        control->setAttribute(Qt::WA_UnderMouse, state == State::hovered);
        control->setDown(state == State::pressed);
        const QImage image = stage.picture(control);
        // Inside the box (or the disc) left of the text (or the icon), clear of any ring.
        const QPoint inside(10, image.height() / 2);
        const QColor seen = image.pixelColor(inside);
        const QColor expected = over(fill(), backdrop);
        QVERIFY2(near(seen, expected), qPrintable(describe(seen, expected)));
    }

    // Where a control's ring (or a text's reading highlight) is drawn, left of its middle: its
    // colour once Tab has brought the focus there, the backdrop once a mouse press has moved
    // the player off the keyboard.
    void focusRingShowsAfterKeysOnly_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<int>("ringX");
        QTest::addColumn<Colour>("ring");
        using K = ui::Button::Kind;
        using T = ui::Theme;
        QTest::newRow("raised button")
            << Make([](QWidget* p) { return button(K::raised, false, p); }) << 1
            << Colour([] { return T::colours().focusOnFill; });
        QTest::newRow("text button") << Make([](QWidget* p) { return button(K::text, false, p); })
                                     << 4 << Colour(T::primaryFill);
        QTest::newRow("icon button")
            << Make(iconButton) << 4 << Colour([] { return T::darkShade(800); });
        QTest::newRow("text") << Make(readableText) << 2 << Colour([] { return T::paleTint(50); });
    }

    void focusRingShowsAfterKeysOnly() {
        QFETCH(Make, make);
        QFETCH(int, ringX);
        QFETCH(Colour, ring);
        Stage stage(ui::Theme::colours().pageTop);
        QWidget* control = make(stage.window());
        auto* before = new ui::Button(
            ui::Button::Kind::text, "Before", [] {}, stage.window());
        before->setGeometry(200, 110, 100, 40);
        QVERIFY(stage.show());
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(control->hasFocus());
        QVERIFY(ui::FocusRing::shownOn(control));
        const int middle = control->height() / 2;
        QColor seen = stage.picture(control).pixelColor(ringX, middle);
        QVERIFY2(near(seen, ring()), qPrintable(describe(seen, ring())));

        QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
        QVERIFY(control->hasFocus());
        QVERIFY(!ui::FocusRing::shownOn(control));
        QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().center());
        control->setAttribute(Qt::WA_UnderMouse, false);
        seen = stage.picture(control).pixelColor(ringX, middle);
        QVERIFY2(near(seen, ui::Theme::colours().pageTop),
                 qPrintable(describe(seen, ui::Theme::colours().pageTop)));
    }

    // A button measured once and then given a new text, a new font or a glyph asks for the room
    // a button made that way from the start asks for.
    void buttonSizeFollowsTextFontAndGlyph_data() {
        using Change = std::function<void(ui::Button&)>;
        QTest::addColumn<Change>("change");
        QTest::newRow("text") << Change([](ui::Button& b) { b.setText("Patches the fox"); });
        QTest::newRow("bold") << Change([](ui::Button& b) { b.setBold(true); });
        QTest::newRow("size") << Change([](ui::Button& b) { b.setTextSize(22); });
        QTest::newRow("glyph") << Change(
            [](ui::Button& b) { b.setGlyph([](QColor) { return QIcon(); }); });
    }
    void buttonSizeFollowsTextFontAndGlyph() {
        using Change = std::function<void(ui::Button&)>;
        QFETCH(Change, change);
        ui::Button measured(ui::Button::Kind::raised, "Patches", [] {});
        const QSize before = measured.sizeHint();
        change(measured);
        ui::Button fresh(ui::Button::Kind::raised, "Patches", [] {});
        change(fresh);
        QVERIFY(fresh.sizeHint() != before);
        QCOMPARE(measured.sizeHint(), fresh.sizeHint());
        QCOMPARE(measured.minimumSizeHint(), fresh.sizeHint());
    }

    // A text's reading highlight hugs the text's box, not the whole (wider, taller) label: its
    // bar runs just past both ends of the text, and nothing is drawn beyond them or above.
    void readingHighlightFitsTheText() {
        const QColor ground = ui::Theme::colours().pageTop;
        Stage stage(ground);
        auto* text =
            new ui::Text("Coins: 40", {.pixels = 16, .alignment = Qt::AlignCenter}, stage.window());
        text->setReadableByKeyboard();
        text->setGeometry(10, 10, 300, 80);
        QVERIFY(stage.show());
        text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(text, Qt::Key_Shift);
        QVERIFY(ui::FocusRing::shownOn(text));
        const QRect box = text->textBox();
        QVERIFY2(box.width() + 100 < text->width() && box.height() + 30 < text->height(),
                 qPrintable(QString("%1x%2").arg(box.width()).arg(box.height())));
        const QImage image = stage.picture(text);
        const QColor bar = ui::Theme::darkShade(800);
        const int barY = box.bottom() + 3;
        const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
        for (const int x : {box.left() - 2, box.center().x(), box.right() + 2})
            QVERIFY2(near(at(x, barY), bar), qPrintable(describe(at(x, barY), bar)));
        for (const QPoint outside :
             {QPoint(box.left() - 10, barY), QPoint(box.right() + 10, barY),
              QPoint(box.center().x(), box.top() - 5), QPoint(box.center().x(), barY + 5)})
            QVERIFY2(near(at(outside.x(), outside.y()), ground),
                     qPrintable(describe(at(outside.x(), outside.y()), ground)));
    }

    // A card's face and the shadow under it; a badge's and a bubble's fill, and the bubble's
    // tail above its box.
    void surfacesPaintTheirFaces_data() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QPoint>("spot"); // from the top left, or the bottom left when y < 0
        QTest::addColumn<Colour>("fill"); // invalid: darker than the backdrop (a shadow)
        using T = ui::Theme;
        const Make card = [](QWidget* p) {
            auto* made = new ui::Card(p);
            made->resize(200, 80);
            return made;
        };
        const auto box = [](ui::FramedBox::Shape shape) {
            return Make([shape](QWidget* p) {
                auto* made = new ui::FramedBox("Patches", 16, shape, p);
                made->resize(made->sizeHint().expandedTo(QSize(120, 0)));
                return made;
            });
        };
        QTest::newRow("card face")
            << card << QPoint(100, 40) << Colour([] { return T::colours().cardFace; });
        QTest::newRow("card shadow") << card << QPoint(100, -3) << Colour([] { return QColor(); });
        QTest::newRow("badge") << box(ui::FramedBox::Shape::badge) << QPoint(8, 16)
                               << Colour([] { return T::colours().badgeFill; });
        QTest::newRow("bubble") << box(ui::FramedBox::Shape::bubble) << QPoint(8, 24)
                                << Colour([] { return T::colours().bubbleFill; });
        QTest::newRow("bubble tail") << box(ui::FramedBox::Shape::bubble) << QPoint(35, 6)
                                     << Colour([] { return T::colours().bubbleFill; });
    }

    void surfacesPaintTheirFaces() {
        QFETCH(Make, make);
        QFETCH(QPoint, spot);
        QFETCH(Colour, fill);
        Stage stage(ui::Theme::colours().pageTop);
        QWidget* surface = make(stage.window());
        QVERIFY(stage.show());
        const QImage image = stage.picture(surface);
        if (spot.y() < 0)
            spot.setY(image.height() + spot.y());
        const QColor seen = image.pixelColor(spot);
        const QColor expected = fill();
        if (expected.isValid())
            QVERIFY2(near(seen, expected), qPrintable(describe(seen, expected)));
        else
            QVERIFY2(qGray(seen.rgb()) < qGray(ui::Theme::colours().pageTop.rgb()) - 2,
                     qPrintable(seen.name()));
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
