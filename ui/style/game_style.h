#pragma once

#include <QProxyStyle>

namespace ui {

// Qt's Fusion style with the game's text fields: a white box with rounded corners and a thin
// grey frame, and while it has the focus a three-pixel ring in the swatch's dark blue. Qt's
// dotted focus rectangles are left out: every control of the toolkit draws its own ring.
//
// A horizontal progress bar is a meter: its text (when shown) as a caption on the left, in the
// bar's window-text colour, then a track of progressSlots rounded slots filling the rest of its
// box. Value v of minimum..maximum fills ceil(progressSlots * (v - minimum) / (maximum -
// minimum)) slots from the left in the palette's Highlight colour: none at the minimum, one
// from the first step above it, all only at the maximum; a busy bar (maximum == minimum) fills
// none. An empty slot is outlined in mid grey (3.4:1 against white) over a pale fill, so the
// track's length shows at any value. Slots are 7 px wide with 3 px gaps when there is room,
// narrowing to 3 px with 2 px gaps; the size hint is the caption with the narrowest track.
class GameStyle : public QProxyStyle {
public:
    GameStyle();

    // How many slots a progress bar's track has.
    static constexpr int progressSlots = 20;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Progress bars: see above.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

} // namespace ui
