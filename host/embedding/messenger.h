#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>

class QThread;

namespace embedding {

// Carries method calls to named channels, where plug-ins answer them. A call is a JSON object
// {"method": "<name>", "args": <any JSON value, optional>}. Every send gets exactly one reply,
// synchronously: the channel handler's answer, or an error the messenger gives instead,
// {"error": {"code": <code>, "message": <text>}}, with code
//   too-large       the message has more than kMaxMessageSize bytes
//   no-channel      no handler is attached to the channel
//   bad-message     not JSON (including invalid UTF-8 and nesting deeper than Qt's JSON parser
//                   takes), not an object, or without a non-empty string "method"
//   too-deep        sent from inside handlers or reply callbacks already kMaxNesting sends deep
//   wrong-thread    sent from a thread other than the messenger's own (see Threads below)
//   handler-failed  the channel's handler threw; the message names the method and, for a
//                   std::exception, its what()
// The one exception to "exactly one reply": a send made from inside the reply callback of a
// too-deep error is dropped without a reply, so a sender that answers every reply with another
// send stops there instead of recursing without end.
//
// Channel names and methods are data: they appear in error messages as they are.
//
// Threads: a messenger belongs to the thread that made it, the application's main thread in
// the game, and handlers and reply callbacks run only there. A send from any other thread is
// answered at once, on the sending thread, with wrong-thread; it runs no handler and leaves the
// messenger as it was, so later sends are unaffected. setHandler and channels are for the
// messenger's own thread only. An exception thrown by a reply callback leaves send() to its
// caller, with the messenger still sound.
class Messenger {
public:
    // Answers one well-formed call; args is undefined when the call has none.
    using Handler = std::function<QJsonObject(const QString& method, const QJsonValue& args)>;
    using Reply = std::function<void(const QJsonObject& reply)>;

    static constexpr qsizetype kMaxMessageSize = 1024 * 1024;
    static constexpr int kMaxNesting = 64;

    // The messenger belongs to the calling thread.
    Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // Delivers message to the channel's handler and its answer to reply (which may be empty).
    void send(const QString& channel, const QByteArray& message, const Reply& reply = {});

    // Attaches handler to channel, replacing any earlier one; an empty handler detaches the
    // channel. Safe from inside a handler.
    void setHandler(const QString& channel, Handler handler);

    // The channels with a handler, sorted.
    QStringList channels() const;

    // {"error": {"code": code, "message": message}}
    static QJsonObject error(const QString& code, const QString& message);

private:
    QJsonObject deliver(const QString& channel, const QByteArray& message) const;

    QThread* const thread_;
    QHash<QString, Handler> handlers_;
    int depth_ = 0;
};

} // namespace embedding
