/*
 * Translates method calls and replies to compact JSON bytes, and calls back again, without keeping
 * any state. Decoding checks the syntax, then the top-level object, then the method name, and
 * stops at the first failure with a text that MethodChannel puts in its "bad-message" reply.
 */
#include "method_codec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace ui {

namespace {

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray MethodCodec::encodeCall(const MethodCall& call) {
    QJsonObject object{{QStringLiteral("method"), call.method()}};
    // Undefined arguments leave the key out but null ones are written: "save" gives
    // {"method":"save"} without arguments and {"args":null,"method":"save"} with null.
    if (!call.arguments().isUndefined()) {
        object.insert(QStringLiteral("args"), call.arguments());
    }
    return compact(object);
}

// error is written only on failure, without a null check, so callers must pass a valid pointer.
std::optional<MethodCall> MethodCodec::decodeCall(const QByteArray& message, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(message, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("the message is not valid JSON: %1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("the message must be a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue method = object.value(QStringLiteral("method"));
    if (!method.isString() || method.toString().isEmpty()) {
        *error = QStringLiteral("the message needs a non-empty string \"method\"");
        return std::nullopt;
    }
    // A missing "args" key yields an undefined value, which keeps it distinct from an explicit
    // null. Other keys are ignored.
    return MethodCall(method.toString(), object.value(QStringLiteral("args")));
}

// Undefined and null both become {"ok":null}, so the receiver cannot tell them apart.
QByteArray MethodCodec::encodeSuccess(const QJsonValue& value) {
    // An undefined value has no JSON form; it means "no result".
    return compact({{QStringLiteral("ok"), value.isUndefined() ? QJsonValue() : value}});
}

QByteArray MethodCodec::encodeError(const QString& code, const QString& message) {
    return compact({{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                          {QStringLiteral("message"), message}}}});
}

QByteArray MethodCodec::encodeNotImplemented() {
    return compact({{QStringLiteral("notImplemented"), true}});
}

} // namespace ui
