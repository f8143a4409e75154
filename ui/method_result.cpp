/*
 * Encodes each kind of answer with MethodCodec and passes it to send, which lets only the first
 * through.
 */
#include "method_result.h"

#include "method_codec.h"

#include <QDebug>

namespace ui {

void MethodResult::success(const QJsonValue& value) {
    send(MethodCodec::encodeSuccess(value));
}

void MethodResult::error(const QString& code, const QString& message) {
    send(MethodCodec::encodeError(code, message));
}

void MethodResult::notImplemented() {
    send(MethodCodec::encodeNotImplemented());
}

void MethodResult::send(const QByteArray& encoded) {
    if (replied_) {
        qWarning("MethodResult: a method call was answered twice; the second answer is dropped");
        return;
    }
    // Set before the callback runs, so an answer attempted from within it is dropped too.
    replied_ = true;
    if (reply_) {
        reply_(encoded);
    }
}

} // namespace ui
