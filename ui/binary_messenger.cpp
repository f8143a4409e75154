/*
 * Looks up a channel's handler in a hash and calls it on the sender's stack. A message that is too
 * large or has no handler is answered here with an encoded reply instead.
 */
#include "binary_messenger.h"

#include "method_codec.h"

namespace ui {

void BinaryMessenger::send(const QString& channel, const QByteArray& message, const Reply& reply) {
    // Calling an empty std::function throws, so a missing reply becomes a no-op and each path
    // below can call answer without a check.
    const Reply answer = reply ? reply : Reply([](const QByteArray&) {});
    if (message.size() > kMaxMessageSize) {
        answer(MethodCodec::encodeError(
            QStringLiteral("message-too-large"),
            QStringLiteral("a message of %1 bytes on channel \"%2\" exceeds the limit of %3 bytes")
                .arg(message.size())
                .arg(channel)
                .arg(kMaxMessageSize)));
        return;
    }
    const auto it = handlers_.constFind(channel);
    if (it == handlers_.constEnd()) {
        answer(MethodCodec::encodeNotImplemented());
        return;
    }
    // A copy, so a handler that replaces itself keeps running safely.
    const Handler handler = it.value();
    handler(message, answer);
}

void BinaryMessenger::setMessageHandler(const QString& channel, Handler handler) {
    if (handler) {
        handlers_.insert(channel, std::move(handler));
    } else {
        handlers_.remove(channel);
    }
}

} // namespace ui
