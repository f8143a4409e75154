#pragma once

#include <functional>

namespace ui {

// Every notice the game's widgets send screen readers passes one filter, installed by the
// first call of either function here, before the notice gets to the platform's bridge:
// - text typed into a password field is told as bullets, never as typed;
// - a text field's caret moves are told only once screen readers have been told the field
//   has the focus: one that came first would make them take the focus silently and never say
//   the field;
// - while makeQuietly() runs, changes of names and descriptions are not told.

// Installs the filter; later calls do nothing.
void guardScreenReaderNotices();

// Runs make, which makes new widgets (a page), without telling screen readers of each name
// and description those widgets are given: they read them as they meet the widgets, and a
// notice for every one would flood them, which makes a screen reader that is behind drop what
// it was about to say (the note a press answered). Other notices go on as ever.
void makeQuietly(const std::function<void()>& make);

} // namespace ui
