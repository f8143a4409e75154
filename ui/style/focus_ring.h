#pragma once

class QWidget;

namespace ui {

// When a focused control shows its ring: after the player uses the keyboard, until the next
// mouse press or touch. A control the mouse just pressed keeps the focus without a ring.
//
// The mode is Qt's own: each window's Qt::WA_KeyboardFocusChange, which Qt sets when Tab or a
// shortcut moves the focus, and which QStyleOption::initFrom() turns into
// QStyle::State_KeyboardFocusChange. Qt never clears it, and sets it on Tab only, so the watch
// installed here also sets it on any other key and clears it on a mouse press or touch. A
// window that opens before any input shows where the focus is; a later one starts in the mode
// of the last input. Style draws the ring (or a text's reading highlight) from the option.
class FocusRing {
public:
    // Starts following the player's input; once per application, before the first window.
    static void install();

    // True when widget has the focus and its window is in keyboard mode.
    static bool shownOn(const QWidget* widget);
};

} // namespace ui
