#pragma once

#include <QString>

namespace ui {

class PluginRegistrar;

// Something plug-ins can be registered with, by key (by convention the plug-in's class name).
class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;

    // Never nullptr. Asking again for the same key returns the same registrar, so a plug-in
    // registered twice attaches its channels again, replacing its earlier handlers. The
    // registrar lives as long as the registry.
    virtual PluginRegistrar* registrarForPlugin(const QString& key) = 0;
};

} // namespace ui
