#pragma once

class QWidget;

namespace ui {

// When a focused control shows its ring: after the player uses the keyboard, until the next
// mouse press or touch. The mode is Qt's own, each window's Qt::WA_KeyboardFocusChange, which
// QStyleOption::initFrom() turns into QStyle::State_KeyboardFocusChange; Qt sets it on Tab only
// and never clears it, so the watch installed here also sets it on any other key and clears it
// on a press or touch. A window that opens before any input shows where the focus is; a later
// one starts in the mode of the last input. ui::Style draws the ring from the option.
class FocusRing {
public:
    // Starts following the player's input; once per application, before the first window.
    static void install();

    // True when widget has the focus and its window is in keyboard mode.
    static bool shownOn(const QWidget* widget);
};

} // namespace ui
