#pragma once

#include "method_call.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace ui {

// The wire format of method channels, compact JSON:
//   call            {"method": "<name>", "args": <any JSON value, optional>}
//   success reply   {"ok": <value>}
//   error reply     {"error": {"code": "<code>", "message": "<text>"}}
//   not implemented {"notImplemented": true}
class MethodCodec {
public:
    static QByteArray encodeCall(const MethodCall& call);

    // The call in message, or nullopt with *error saying what is wrong with it.
    static std::optional<MethodCall> decodeCall(const QByteArray& message, QString* error);

    static QByteArray encodeSuccess(const QJsonValue& value);
    static QByteArray encodeError(const QString& code, const QString& message);
    static QByteArray encodeNotImplemented();
};

} // namespace ui
