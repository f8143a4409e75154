/*
 * Installs a handler on the registrar's messenger that recognises only initializeApp and answers
 * it with an error.
 */
#include "host/plugins/fern_core_plugin.h"

#include "host/embedding/plugin_registrar.h"
#include "host/plugins/unconfigured_service.h"

void FernCorePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    const QString channel = QLatin1String(kChannel);
    registrar->messenger().setHandler(
        channel, unconfiguredService(channel, {QStringLiteral("initializeApp")}));
}
