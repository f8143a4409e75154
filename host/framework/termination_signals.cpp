/*
 * Carries signal numbers out of an asynchronous handler into the Qt event loop.
 * writeSignalNumber() puts one byte into a socket pair, the notifier wakes the loop, and
 * readPending() emits received() for each byte. The pair is a file-level variable because a
 * handler gets no object pointer; its first end also tells whether an instance exists.
 */
#include "host/framework/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace framework {

namespace {

// The self-pipe's two ends: the handler writes to [0], the notifier reads [1].
int pipeEnds[2] = {-1, -1};

extern "C" void writeSignalNumber(int signalNumber) {
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds signals the loop has yet to read; losing this one loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = savedErrno;
}

[[noreturn]] void failSetup(const char* what) {
    std::fprintf(stderr, "cannot set up signal handling: %s: %s\n", what, std::strerror(errno));
    std::fflush(stderr);
    std::abort();
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] != -1) {
        failSetup("a second TerminationSignals");
    }
    // Non-blocking, so a full pair cannot stall the handler and the loop in readPending() ends
    // once the pair is drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        failSetup("socketpair");
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kHandled); ++i) {
        // Only queries the current action, so an ignored SIGHUP is recognised before anything
        // replaces it.
        if (::sigaction(kHandled[i], nullptr, &previous_[i]) != 0) {
            failSetup("sigaction");
        }
        // Started under nohup: the player wants the game to outlive its terminal.
        if (kHandled[i] == SIGHUP && previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        if (::sigaction(kHandled[i], &action, nullptr) != 0) {
            failSetup("sigaction");
        }
    }
}

TerminationSignals::~TerminationSignals() {
    // The handlers go first, so none writes to a closed descriptor; the notifier goes next, while
    // the descriptor it watches is still open.
    for (std::size_t i = 0; i < std::size(kHandled); ++i) {
        ::sigaction(kHandled[i], &previous_[i], nullptr);
    }
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readPending() {
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            emit received(numbers[i]);
        }
    }
}

} // namespace framework
