#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <array>

namespace ui {

// A Material colour swatch: shades 50, 100, 200, ... 900, with 500 the primary.
struct Swatch {
    std::array<QColor, 10> shades;
    QColor primary() const { return shades[5]; }
    // 50 -> shades[0], 100 -> shades[1], ..., 900 -> shades[9]; below 100 the palest, above
    // 900 the darkest.
    QColor shade(int weight) const { return shades[weight < 100 ? 0 : std::min(weight / 100, 9)]; }

    static Swatch lightBlue();
};

struct ThemeSettings;

// The application's one light theme, and the only place its colours are written down: the
// swatch gives the primary fills, tints and rings; every other colour of the toolkit is one of
// the theme's own fixed ones below, named for what it paints.
class Theme {
public:
    // Sets the application font, palette and style (GameStyle paints the toolkit's controls
    // from these colours; no style sheet). Call after QApplication exists.
    static void apply(const ThemeSettings& settings);

    // The title bar's background: the settings' titleBarColor.
    static QColor titleBar();
    // The title bar's background when the settings name none: white.
    static QColor plainTitleBar();
    // The fill of primary actions (raised buttons): dark enough for white text (4.8:1). Also
    // the ink of text buttons, links and focus rings on light ground.
    static QColor primaryFill();
    // A shade of the swatch: 50 (palest) to 900.
    static QColor tint(int weight);
    // The page background runs from pageTop to pageBottom.
    static QColor pageTop();
    static QColor pageBottom();
    // The keyboard focus ring around a control filled with primaryFill.
    static QColor focusOnFill();
    // Text and icons on the title bar.
    static QColor onTitleBar();
    // The hairline under the title bar, between it and the page.
    static QColor titleBarEdge();
    // White: text and glyphs on the dark fills (primaryFill 4.8:1, noteFill 6.5:1) and on dark
    // pictures.
    static QColor lightInk();

    // Text buttons on a dark picture: the fill under the pointer, and while pressed.
    static QColor onDarkHover();
    static QColor onDarkPressed();
    // Icon buttons on light ground: the disc under the pointer, and while pressed.
    static QColor hoverShade();
    static QColor pressShade();

    // Cards: the face, white, the ground the text on cards is checked for contrast against;
    // and its faint outline.
    static QColor cardFace();
    static QColor cardEdge();
    // Framed boxes: the border of both shapes, the warm fill of a badge, the white of a bubble.
    static QColor boxEdge();
    static QColor badgeFill();
    static QColor bubbleFill();
    // The thin frame of a text field: 3.4:1 against the field's white.
    static QColor fieldFrame();
    // An empty slot of a meter (a progress bar): its outline, 3.4:1 against a white card, over
    // a pale fill, so the meter's length shows at any value.
    static QColor slotEdge();
    static QColor slotFill();
    // The note on the title bar: a deep green for good news, and its shadow.
    static QColor noteFill();
    static QColor noteShadow();

    // The soft shadows (SoftShadow's colour: the nearest layer's, its alpha the strength).
    // Warm like the page, under cards; under a picture band, and deeper under the pointer.
    static QColor cardShadow();
    static QColor pictureShadow();
    static QColor pictureShadowLifted();
    // Cool like the fill, under raised buttons; shallower while pressed.
    static QColor buttonShadow();
    static QColor buttonShadowPressed();
    // The dark ripple a picture band spreads when pressed, at its start; it fades from there.
    static QColor ripple();
};

struct ThemeSettings {
    Swatch swatch = Swatch::lightBlue();
    QString fontFamily;
    QColor titleBarColor = Theme::plainTitleBar();
};

} // namespace ui
