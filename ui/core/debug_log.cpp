/*
 * Writes by length, as a string_view need not end in a null.
 */
#include "ui/core/debug_log.h"

#include <cstdio>

namespace ui {

void debugLog(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace ui
