#pragma once

#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace ui {

// Presses button for Enter or Return (and Space too when withSpace): beforeClick, if given,
// runs first, then one click per key press; auto-repeats of the key are taken and ignored.
// Returns true when event was one of those keys, false (event untouched) otherwise.
bool pressOnKey(QAbstractButton* button, QKeyEvent* event, bool withSpace = false,
                const std::function<void()>& beforeClick = {});

} // namespace ui
