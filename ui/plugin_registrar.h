#pragma once

#include "binary_messenger.h"

#include <QString>

namespace ui {

// What a plug-in gets to attach itself to an engine: the engine's messenger.
class PluginRegistrar {
public:
    // messenger must outlive the registrar.
    PluginRegistrar(QString key, BinaryMessenger& messenger)
        : key_(std::move(key)), messenger_(&messenger) {}

    // The plug-in key the registrar was asked for.
    const QString& key() const { return key_; }
    BinaryMessenger& messenger() const { return *messenger_; }

private:
    QString key_;
    BinaryMessenger* messenger_;
};

} // namespace ui
