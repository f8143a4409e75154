#pragma once

#include "binary_messenger.h"

#include <QJsonValue>
#include <QString>

namespace ui {

// The answer to one method call. Only the first of success(), error() and notImplemented()
// is sent; later ones are ignored with a warning.
class MethodResult {
public:
    explicit MethodResult(BinaryMessenger::Reply reply) : reply_(std::move(reply)) {}
    MethodResult(const MethodResult&) = delete;
    MethodResult& operator=(const MethodResult&) = delete;

    void success(const QJsonValue& value = QJsonValue());
    void error(const QString& code, const QString& message);
    void notImplemented();

    bool hasReplied() const { return replied_; }

private:
    void send(const QByteArray& encoded);

    BinaryMessenger::Reply reply_;
    bool replied_ = false;
};

} // namespace ui
