/*
 * Carries JSON method calls over a messenger that moves raw bytes. An incoming message is decoded,
 * handed to the handler with a MethodResult wrapped around the messenger's reply, and checked for
 * an answer once the handler returns. Outgoing calls are encoded and sent under the channel's
 * name, and their replies are not decoded here.
 */
#include "method_channel.h"

#include "method_codec.h"

#include <exception>

namespace ui {

void MethodChannel::setMethodCallHandler(Handler handler) {
    if (!handler) {
        messenger_->setMessageHandler(name_, {});
        return;
    }
    // The lambda owns its copies of the name and handler and does not capture this, so it keeps
    // working once the channel object is destroyed.
    messenger_->setMessageHandler(
        name_, [name = name_, handler = std::move(handler)](const QByteArray& message,
                                                            const BinaryMessenger::Reply& reply) {
            QString problem;
            const std::optional<MethodCall> call = MethodCodec::decodeCall(message, &problem);
            if (!call) {
                reply(MethodCodec::encodeError(
                    QStringLiteral("bad-message"),
                    QStringLiteral("channel \"%1\": %2").arg(name, problem)));
                return;
            }
            // Lives only until this lambda returns, so a handler must not keep the reference to
            // answer later.
            MethodResult result(reply);
            // If the handler answered and then threw, that answer stands and the exception text
            // goes nowhere.
            const auto failed = [&](const QString& why) {
                if (!result.hasReplied()) {
                    result.error(QStringLiteral("handler-failed"),
                                 QStringLiteral("channel \"%1\", method \"%2\" failed: %3")
                                     .arg(name, call->method(), why));
                }
            };
            try {
                handler(*call, result);
            } catch (const std::exception& e) {
                failed(QString::fromUtf8(e.what()));
                return;
            } catch (...) {
                // Anything thrown, not only standard exceptions, stays inside the channel.
                failed(QStringLiteral("an exception of unknown type"));
                return;
            }
            if (!result.hasReplied()) {
                result.error(QStringLiteral("no-reply"),
                             QStringLiteral("channel \"%1\", method \"%2\" did not answer")
                                 .arg(name, call->method()));
            }
        });
}

void MethodChannel::invokeMethod(const MethodCall& call, const BinaryMessenger::Reply& reply) {
    messenger_->send(name_, MethodCodec::encodeCall(call), reply);
}

} // namespace ui
