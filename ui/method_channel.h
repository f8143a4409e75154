#pragma once

#include "binary_messenger.h"
#include "method_call.h"
#include "method_result.h"

#include <QString>

#include <functional>

namespace ui {

// A named channel of JSON method calls (see MethodCodec) over a messenger. The channel object
// is a lightweight handle: the handler it installs stays with the messenger after the channel
// object is gone, until another handler replaces it.
//
// Messages that are not well-formed calls are answered with a "bad-message" error without
// reaching the handler. The handler must answer before it returns; if it does not, the caller
// gets a "no-reply" error. An exception escaping the handler becomes a "handler-failed" error.
class MethodChannel {
public:
    using Handler = std::function<void(const MethodCall& call, MethodResult& result)>;

    // The messenger must outlive every use of this channel object.
    MethodChannel(QString name, BinaryMessenger& messenger)
        : name_(std::move(name)), messenger_(&messenger) {}

    const QString& name() const { return name_; }

    // An empty handler removes the channel's handler.
    void setMethodCallHandler(Handler handler);

    // Sends call and hands the raw encoded reply to reply.
    void invokeMethod(const MethodCall& call, const BinaryMessenger::Reply& reply = {});

private:
    QString name_;
    BinaryMessenger* messenger_;
};

} // namespace ui
