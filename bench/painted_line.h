#pragma once

// The clock the start-up probes and the bench share: CLOCK_MONOTONIC, in nanoseconds.
long long monotonicNs();

// Writes the line a start-up probe ends with, "painted <monotonicNs()>", which the bench times
// its start-up by (ProbeRun), and ends the process at once with status 0.
[[noreturn]] void reportPaintedAndExit();
