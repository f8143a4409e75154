#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace ui {

// Routes raw messages between the game and the host's plug-ins, one handler per channel.
// Every message gets exactly one reply, delivered through the reply callback (which may be
// empty when the sender does not care): the handler's answer, or an error or not-implemented
// reply produced here when the message cannot be delivered.
class BinaryMessenger {
public:
    using Reply = std::function<void(const QByteArray& reply)>;
    using Handler = std::function<void(const QByteArray& message, const Reply& reply)>;

    // Messages larger than this are answered with an error and never reach a handler.
    static constexpr qsizetype kMaxMessageSize = 1024 * 1024;

    BinaryMessenger() = default;
    virtual ~BinaryMessenger() = default;
    BinaryMessenger(const BinaryMessenger&) = delete;
    BinaryMessenger& operator=(const BinaryMessenger&) = delete;

    // Delivers message to the channel's handler synchronously. With no handler on the channel
    // the reply is "not implemented"; an oversized message gets an error reply.
    void send(const QString& channel, const QByteArray& message, const Reply& reply = {});

    // Installs handler for channel, replacing any earlier one; an empty handler removes it.
    // Safe to call from inside a handler.
    virtual void setMessageHandler(const QString& channel, Handler handler);

    bool hasHandler(const QString& channel) const { return handlers_.contains(channel); }

private:
    QHash<QString, Handler> handlers_;
};

} // namespace ui
