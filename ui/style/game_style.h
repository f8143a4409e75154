#pragma once

#include <QProxyStyle>

namespace ui {

// Qt's Fusion style with the game's text fields: a white box with rounded corners and a thin
// grey frame, and while it has the focus a three-pixel ring in the swatch's dark blue. Qt's
// dotted focus rectangles are left out: every control of the toolkit draws its own ring.
class GameStyle : public QProxyStyle {
public:
    GameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace ui
