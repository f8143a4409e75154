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

// The application's one light theme. Component colours all derive from the swatch.
class Theme {
public:
    // Sets the application font, palette and style rules. Call after QApplication exists.
    static void apply(const ThemeSettings& settings);

    // Text and icons on the title bar.
    static QColor onTitleBar();
    // Foreground of text buttons and links: a swatch shade dark enough to read on white.
    static QColor accentText();
};

} // namespace ui
