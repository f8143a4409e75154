/*
 * Builds a handler that answers with errors only, checking the method name first so that a
 * misspelt call is told apart from an unavailable one.
 */
#include "host/plugins/unconfigured_service.h"

embedding::Messenger::Handler unconfiguredService(const QString& channel,
                                                  const QStringList& methods) {
    // Captured by value, as the handler outlives the caller's local channel and temporary list.
    return [channel, methods](const QString& method, const QJsonValue&) {
        if (!methods.contains(method)) {
            return embedding::Messenger::error(
                QStringLiteral("unknown-method"),
                QStringLiteral("channel \"%1\" has no method \"%2\"").arg(channel, method));
        }
        return embedding::Messenger::error(
            QStringLiteral("unavailable"),
            QStringLiteral("no authentication service is configured"));
    };
}
