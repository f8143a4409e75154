#pragma once

#include <QRect>

namespace framework {

// Where a window's frame goes so that the whole of it lies inside area (a screen's available
// geometry: panels and docks excluded). A frame that fits keeps its position and size; one that
// sticks out is moved, the least distance that brings it inside; only a side longer than the
// area's is shortened, to the area's. An invalid area (no screen) leaves the frame as it is.
QRect fitFrame(const QRect& frame, const QRect& area);

} // namespace framework
