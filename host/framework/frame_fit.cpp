#include "host/framework/frame_fit.h"

#include <algorithm>

namespace framework {

namespace {

// The start of a span of the given length that lies within [low, low + room), moved as little
// as possible from start. length is at most room.
int placeSpan(int start, int length, int low, int room) {
    return std::clamp(start, low, low + room - length);
}

} // namespace

QRect fitFrame(const QRect& frame, const QRect& area) {
    if (!area.isValid()) {
        return frame;
    }
    const int width = std::min(frame.width(), area.width());
    const int height = std::min(frame.height(), area.height());
    return {placeSpan(frame.x(), width, area.x(), area.width()),
            placeSpan(frame.y(), height, area.y(), area.height()), width, height};
}

} // namespace framework
