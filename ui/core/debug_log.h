#pragma once

#include <string_view>

namespace ui {

// Writes one line to the debug log (standard error), flushed at once.
void debugLog(std::string_view line);

} // namespace ui
