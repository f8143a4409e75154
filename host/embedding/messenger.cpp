/*
 * Routes each send through a thread check, a nesting check and deliver(), which turns the bytes
 * into a handler call or an error object, then hands the result to the reply callback. Handlers
 * and replies may send again, so send() is re-entrant and depth_ counts the sends in progress. The
 * handler table and depth_ have no lock; the thread check at the top of send() is what protects
 * them.
 */
#include "host/embedding/messenger.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <exception>

namespace embedding {

Messenger::Messenger() : thread_(QThread::currentThread()) {}

void Messenger::send(const QString& channel, const QByteArray& message, const Reply& reply) {
    if (QThread::currentThread() != thread_) {
        // Reads nothing of the messenger's but the thread it was made on, which never changes.
        if (reply) {
            reply(error(QStringLiteral("wrong-thread"),
                        QStringLiteral("a send on channel \"%1\" from a thread other than the "
                                       "one the messenger belongs to is refused")
                            .arg(channel)));
        }
        return;
    }
    // Reached only from inside a too-deep reply, where depth_ is already 65 with a limit of 64.
    if (depth_ > kMaxNesting) {
        return;
    }
    ++depth_;
    // The guard runs after the reply callback, so sends made by a reply count as nested, and
    // depth_ is restored even if that callback throws.
    const auto leave = qScopeGuard([this] { --depth_; });
    // Sends 1 to 64 in a nest are delivered; the 65th raises depth_ to 65 and gets the error
    // without reaching a handler.
    const QJsonObject answer =
        depth_ > kMaxNesting
            ? error(QStringLiteral("too-deep"),
                    QStringLiteral("a send nested more than %1 sends deep on channel \"%2\" is "
                                   "refused")
                        .arg(QString::number(kMaxNesting), channel))
            : deliver(channel, message);
    if (reply) {
        reply(answer);
    }
}

QJsonObject Messenger::deliver(const QString& channel, const QByteArray& message) const {
    // Checked before parsing, so an oversized message costs no parse; exactly kMaxMessageSize
    // bytes still passes.
    if (message.size() > kMaxMessageSize) {
        // Numbers become strings so that one arg() call fills all the places at once; a channel
        // name containing "%3" is then left as it is.
        return error(
            QStringLiteral("too-large"),
            QStringLiteral("a message of %1 bytes on channel \"%2\" exceeds the limit of "
                           "%3 bytes")
                .arg(QString::number(message.size()), channel, QString::number(kMaxMessageSize)));
    }
    // A copy, so a handler that replaces itself keeps running safely.
    const Handler handler = handlers_.value(channel);
    // value() gives an empty function for an unknown channel.
    if (!handler) {
        return error(QStringLiteral("no-channel"),
                     QStringLiteral("no handler is attached to channel \"%1\"").arg(channel));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(message, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return error(
            QStringLiteral("bad-message"),
            QStringLiteral("the message on channel \"%1\" is not JSON: %2 at offset %3")
                .arg(channel, parseError.errorString(), QString::number(parseError.offset)));
    }
    // For an array document, object() is empty, so method is undefined and the check below rejects
    // it.
    const QJsonValue method = document.object().value(QStringLiteral("method"));
    if (!document.isObject() || !method.isString() || method.toString().isEmpty()) {
        return error(QStringLiteral("bad-message"),
                     QStringLiteral("the message on channel \"%1\" is not a JSON object with a "
                                    "non-empty string \"method\"")
                         .arg(channel));
    }
    const QString name = method.toString();
    const auto failed = [&](const QString& reason) {
        return error(QStringLiteral("handler-failed"),
                     QStringLiteral("the handler of channel \"%1\" threw on method \"%2\": %3")
                         .arg(channel, name, reason));
    };
    // Covers the handler only; the reply runs later, in send(), outside this try.
    try {
        return handler(name, document.object().value(QStringLiteral("args")));
    } catch (const std::exception& e) {
        return failed(QString::fromUtf8(e.what()));
    } catch (...) {
        return failed(QStringLiteral("an exception that is not a std::exception"));
    }
}

void Messenger::setHandler(const QString& channel, Handler handler) {
    Q_ASSERT_X(QThread::currentThread() == thread_, "Messenger::setHandler",
               "called from a thread other than the messenger's own");
    if (handler) {
        handlers_.insert(channel, std::move(handler));
    } else {
        // Removing the entry, not storing an empty handler, keeps the name out of channels().
        handlers_.remove(channel);
    }
}

QStringList Messenger::channels() const {
    QStringList names = handlers_.keys();
    // QHash returns its keys in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

QJsonObject Messenger::error(const QString& code, const QString& message) {
    return {{QStringLiteral("error"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}}};
}

} // namespace embedding
