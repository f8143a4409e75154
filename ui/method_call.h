#pragma once

#include <QJsonValue>
#include <QString>

namespace ui {

// One decoded call on a method channel. arguments() is undefined when the call had none.
class MethodCall {
public:
    MethodCall(QString method, QJsonValue arguments = QJsonValue(QJsonValue::Undefined))
        : method_(std::move(method)), arguments_(std::move(arguments)) {}

    const QString& method() const { return method_; }
    const QJsonValue& arguments() const { return arguments_; }

    // True when the call had no arguments or null ones.
    bool hasNoArguments() const { return arguments_.isUndefined() || arguments_.isNull(); }

private:
    QString method_;
    QJsonValue arguments_;
};

} // namespace ui
