/*
 * Gets a registrar from the registry for each plug-in name and passes it to that plug-in, which
 * installs its channel handler through it.
 */
#include "host/generated_plugin_registrant.h"

#include "host/embedding/plugin_registry.h"
#include "host/plugins/fern_auth_plugin.h"
#include "host/plugins/fern_core_plugin.h"

void RegisterGeneratedPlugins(embedding::PluginRegistry* registry) {
    FernAuthPlugin::registerWithRegistrar(
        registry->registrarForPlugin(QStringLiteral("FernAuthPlugin")));
    FernCorePlugin::registerWithRegistrar(
        registry->registrarForPlugin(QStringLiteral("FernCorePlugin")));
}
