#pragma once

#include <QString>

namespace embedding {

class PluginRegistrar;

// Something plug-ins are registered with, by key (by convention the plug-in's class name).
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;

    // Never nullptr. Asking again for the same key returns the same registrar. The registrar
    // lives as long as the registry.
    virtual PluginRegistrar* registrarForPlugin(const QString& key) = 0;
};

} // namespace embedding
