#pragma once

class QPainter;
class QRectF;
class QWidget;

namespace ui {

// Whether a focused control shows its ring: after the player uses the keyboard, until the
// next mouse press or touch. A control the mouse just pressed keeps the focus without a ring.
class FocusRing {
public:
    // Starts following the player's input; once per application, before the first window.
    static void install();

    // True when widget has the focus and the last input came from the keyboard.
    static bool shownOn(const QWidget* widget);
};

} // namespace ui
