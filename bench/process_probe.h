#pragma once

#include <string>
#include <vector>

// One run of a child process: its first output line, wall time from spawn to that line,
// and its peak resident memory.
struct ProbeRun {
    bool ok = false;
    std::string line;
    double millisToLine = 0;
    double peakRssMiB = 0;
};

// Runs program with args (and extra environment entries "NAME=value"), waits for it to exit.
ProbeRun runProbe(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& environment = {});
