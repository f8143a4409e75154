#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace ui {

// A Material colour swatch: shades 50, 100, 200, ... 900, with 500 the primary.
struct Swatch {
    std::array<QColor, 10> shades;
    QColor primary() const { return shades[5]; }
    // 50 -> shades[0], 100 -> shades[1], ..., 900 -> shades[9].
    QColor shade(int weight) const { return shades[weight <= 50 ? 0 : weight / 100]; }

    static Swatch lightBlue();
};

struct ThemeSettings {
    Swatch swatch = Swatch::lightBlue();
    QString fontFamily;
    QColor titleBarColor = Qt::white;
};

// The application's one light theme: the swatch gives the primary fills, tints and rings;
// the page, title-bar and focus colours are the theme's own fixed ones.
class Theme {
public:
    // Sets the application font, palette and style (the toolkit's controls paint themselves
    // from these colours; no style sheet). Call after QApplication exists.
    static void apply(const ThemeSettings& settings);

    // The title bar's background.
    static QColor titleBar();
    // The fill of primary actions (raised buttons): dark enough for white text (4.9:1).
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
    // Foreground of text buttons and links: a swatch shade dark enough to read on white.
    static QColor accentText();
};

} // namespace ui
