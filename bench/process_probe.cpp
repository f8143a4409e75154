/*
 * Runs a program as a child process with its input and output on pipes, and measures it. The
 * constructor spawns it and notes the start time; send and readLine then talk to it line by line,
 * and finish closes its input, drains its output and reaps it. Each line read is also kept in
 * lines_, from which finish builds the ProbeRun.
 */
#include "bench/process_probe.h"

#include "bench/painted_line.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The result points into strings, which must outlive it unchanged. The closing null marks the end
// of the list, as exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

// Gives the rest of the first matching line, or an empty string when none matches.
std::string ProbeRun::after(const std::string& prefix) const {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            return line.substr(prefix.size());
    return {};
}

Child::Child(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& environment) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec, so that no later child holds this one's ends open: a child sees the end
    // of its input when this one closes it, however many others run beside it.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // Error output shares the pipe, so the child's messages appear among its lines.
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 2);
    // Actions run in the order added, so the ends are copied before the originals close.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(argStrings);
    std::vector<char*> envp = pointers(env);

    // Taken just before the spawn, so that preparing the arguments is not counted.
    startNs_ = monotonicNs();
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end of fromChild, readLine would never see the end of the
    // output.
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return;
    }
    pid_ = pid;
    in_ = toChild[1];
    out_ = fromChild[0];
}

Child::~Child() {
    if (started())
        finish();
}

// A write may take only part of the text, hence the loop; after a failed write the rest is
// dropped.
void Child::send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (in_ >= 0 && written < text.size()) {
        const ssize_t n = write(in_, text.data() + written, text.size() - written);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

// Blocks until a whole line or the end of output. One read may bring several lines or part of one,
// so the surplus waits in pending_: "a\nb" gives "a" now and "b" at the end, even without a
// newline.
bool Child::readLine(std::string& line) {
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            lines_.push_back(line);
            return true;
        }
        char buffer[512];
        const ssize_t got = out_ >= 0 ? read(out_, buffer, sizeof buffer) : 0;
        if (got <= 0) {
            if (pending_.empty())
                return false;
            line.swap(pending_);
            pending_.clear();
            lines_.push_back(line);
            return true;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

ProbeRun Child::finish() {
    ProbeRun run;
    if (!started())
        return run;
    if (in_ >= 0)
        close(in_);
    in_ = -1;
    // Draining comes before the wait, because a child blocked on a full pipe would never exit.
    for (std::string line; readLine(line);) {
    }
    if (out_ >= 0)
        close(out_);
    out_ = -1;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.lines = lines_;
    // Linux gives ru_maxrss in KiB.
    run.peakRssMiB = usage.ru_maxrss / 1024.0;
    const std::string painted = run.after("painted ");
    // Both times come from the same system-wide clock: 250,000,000 ns apart gives 250 ms.
    if (!painted.empty())
        run.millisToPainted = (std::stoll(painted) - startNs_) / 1e6;
    return run;
}

ProbeRun runProbe(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& environment) {
    return Child(program, args, environment).finish();
}
