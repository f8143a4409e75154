#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace framework {

// Turns the signals that ask a desktop program to end (SIGTERM, as a session ending sends it;
// SIGINT from a terminal; SIGHUP when the terminal goes away) into a Qt signal on the thread
// that created this object, through a self-pipe: the handler only writes the signal's number.
//
// At most one instance may exist at a time; it installs its handlers when made and puts back
// the ones it replaced when destroyed. A SIGHUP ignored when it is made (as nohup starts a
// program) stays ignored. A signal arriving while the event loop is not running is
// delivered once the loop runs again; signals arriving together are each delivered.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signals handled, in the order their handlers are installed.
    static constexpr int kHandled[] = {SIGTERM, SIGINT, SIGHUP};

signals:
    // One of kHandled arrived.
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[std::size(kHandled)] = {};
};

} // namespace framework
