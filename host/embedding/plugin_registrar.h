#pragma once

#include "host/embedding/messenger.h"

#include <QString>

namespace embedding {

// What a plug-in gets to attach its channels to an engine: the engine's messenger.
class PluginRegistrar {
public:
    // messenger must outlive the registrar.
    PluginRegistrar(QString key, Messenger& messenger)
        : key_(std::move(key)), messenger_(&messenger) {}

    // The plug-in key the registrar was asked for.
    const QString& key() const { return key_; }
    Messenger& messenger() const { return *messenger_; }

private:
    QString key_;
    Messenger* messenger_;
};

} // namespace embedding
