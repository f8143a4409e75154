/*
 * Reads the monotonic clock and prints it as a probe's last line, flushed because _exit skips
 * stdio's buffers.
 */
#include "bench/painted_line.h"

#include <cstdio>
#include <ctime>
#include <unistd.h>

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void reportPaintedAndExit() {
    std::printf("painted %lld\n", monotonicNs());
    std::fflush(stdout);
    _exit(0);
}
