#pragma once

#include <string>
#include <vector>

// A finished child process: the lines it wrote (standard output and error together), the
// wall time from its start to its "painted <monotonic ns>" line, and its peak resident memory.
struct ProbeRun {
    bool ok = false; // exited with status 0
    std::vector<std::string> lines;
    double millisToPainted = 0; // 0 without a "painted" line
    double peakRssMiB = 0;

    // The first line that starts with prefix, without the prefix; empty when there is none.
    std::string after(const std::string& prefix) const;
};

// A child process with its standard input, output and error connected to this one. The
// program is looked up in PATH when it holds no slash; environment entries ("NAME=value")
// are added to this process's environment.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& args,
          const std::vector<std::string>& environment = {});
    ~Child(); // finishes the child if that has not been done
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }
    void send(const std::string& line);
    // The next line of its output, without the line break; false at the end of its output.
    bool readLine(std::string& line);
    // Closes its input, reads the rest of its output and waits for it to exit.
    ProbeRun finish();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    long long startNs_ = 0;
    std::string pending_;
    std::vector<std::string> lines_;
};

// Runs program to its end (see Child).
ProbeRun runProbe(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& environment = {});
