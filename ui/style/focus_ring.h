#pragma once

class QStyleOption;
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

    // Paints the ring around the widget's whole box, from inside its paintEvent, when
    // shownOn(widget); nothing otherwise. Controls that draw no ring of their own use it.
    static void paintOn(QWidget* widget);
    // Tells the style whether to draw widget's ring: sets option's State_KeyboardFocusChange
    // to shownOn(widget). GameStyle draws a control's ring when that flag and State_HasFocus
    // are both set.
    static void markOn(QStyleOption& option, const QWidget* widget);
};

} // namespace ui
