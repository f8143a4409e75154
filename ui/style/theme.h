#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <array>

namespace ui {

// A Material colour swatch: shades 50 (palest), 100, 200, ... 900 (darkest).
struct Swatch {
    std::array<QColor, 10> shades;
    // 50 -> shades[0], 100 -> shades[1], ..., 900 -> shades[9]; below 100 the palest, above
    // 900 the darkest.
    QColor shade(int weight) const { return shades[weight < 100 ? 0 : std::min(weight / 100, 9)]; }

    static Swatch lightBlue();
};

// The toolkit's fixed colours beyond the swatch, each named for what it paints; a game may
// change any of them in its ThemeSettings. Contrasts are given against the defaults.
struct ThemeColours {
    // Text on the page, on cards and in fields: near black.
    QColor ink = QColor(0x1C1B1F);
    // The face of a plain Qt control (a menu bar's): a pale grey.
    QColor controlFace = QColor(0xF3F6F8);
    // The inside of a text field.
    QColor fieldFace = QColor(Qt::white);
    // A text field's hint: 6.6:1 against the field's face.
    QColor hint = QColor(0x5F5B66);
    // Text and icons of what cannot be used (a disabled control, a context menu's Redo on an
    // empty field): the ink at 38% over white.
    QColor faded = QColor(0xA9A8AA);
    // The page background runs from pageTop to pageBottom.
    QColor pageTop = QColor(0xFFF6EC);
    QColor pageBottom = QColor(0xFCE6D2);
    // The keyboard focus ring around a control filled with primaryFill.
    QColor focusOnFill = QColor(0xFFD166);
    // Text and icons on the title bar.
    QColor onTitleBar = QColor(0x2B2118);
    // The hairline under the title bar, between it and the page.
    QColor titleBarEdge = QColor(0, 0, 0, 20);
    // White: text and glyphs on the dark fills (primaryFill 4.8:1, noteFill 6.5:1) and on dark
    // pictures.
    QColor lightInk = QColor(Qt::white);

    // Text buttons on a dark picture: the fill under the pointer, and while pressed.
    QColor onDarkHover = QColor(255, 255, 255, 36);
    QColor onDarkPressed = QColor(255, 255, 255, 64);
    // Icon buttons on light ground: the disc under the pointer, and while pressed.
    QColor hoverShade = QColor(0, 0, 0, 15);
    QColor pressShade = QColor(0, 0, 0, 30);

    // Cards: the face, white, the ground the text on cards is checked for contrast against;
    // and its faint outline.
    QColor cardFace = QColor(Qt::white);
    QColor cardEdge = QColor(0, 0, 0, 18);
    // Framed boxes: the border of both shapes, the warm fill of a badge, the white of a bubble.
    QColor boxEdge = QColor(0x8A6A55);
    QColor badgeFill = QColor(0xFFE2C2);
    QColor bubbleFill = QColor(Qt::white);
    // The thin frame of a text field: 3.4:1 against the field's white.
    QColor fieldFrame = QColor(0x8C8C8C);
    // An empty slot of a meter (a progress bar): its outline, 3.4:1 against a white card, over
    // a pale fill, so the meter's length shows at any value.
    QColor slotEdge = QColor(0x8A8A8A);
    QColor slotFill = QColor(0xF3F3F3);
    // The note on the title bar: a deep green for good news.
    QColor noteFill = QColor(0x1F6B3A);

    // The soft shadows (SoftShadow's colour: the nearest layer's, its alpha the strength).
    // Warm like the page, under cards; under a picture band, and deeper under the pointer.
    QColor cardShadow = QColor(90, 50, 20, 30);
    QColor pictureShadow = QColor(90, 50, 20, 32);
    QColor pictureShadowLifted = QColor(90, 50, 20, 56);
    // Cool like the fill, under raised buttons; shallower while pressed.
    QColor buttonShadow = QColor(0, 40, 80, 55);
    QColor buttonShadowPressed = QColor(0, 40, 80, 30);
    // The dark ripple a picture band spreads when pressed, at its start; it fades from there.
    QColor ripple = QColor(0, 0, 0, 56);
    // A scrolling page's bottom edge while more lies below: a warm shade it fades into.
    QColor moreBelowFade = QColor(60, 35, 15, 70);
};

struct ThemeSettings {
    Swatch swatch = Swatch::lightBlue();
    QString fontFamily;
    QColor titleBarColor = QColor(Qt::white);
    ThemeColours colours;
};

// The application's one light theme, and the only place its colours are written down: the
// swatch gives the primary fills, tints and rings; every other colour of the toolkit is one of
// its ThemeColours.
class Theme {
public:
    // Sets the application font, palette and style (Style paints the toolkit's controls
    // from these colours; no style sheet). Call after QApplication exists.
    static void apply(const ThemeSettings& settings);

    // The title bar's background: the settings' titleBarColor.
    static QColor titleBar();
    // The fill of primary actions (raised buttons), darkShade(800): dark enough for white text
    // (4.8:1). Also the ink of text buttons, links and focus rings on light ground.
    static QColor primaryFill();
    // The swatch's pale tints, lighter than its middle shade 500: weight 50 (palest) to 400.
    static QColor paleTint(int weight);
    // The swatch's dark shades, deeper than its middle shade 500: weight 600 to 900 (darkest).
    static QColor darkShade(int weight);

    // The fixed colours of the settings applied last (the defaults before any).
    static const ThemeColours& colours();
};

} // namespace ui
