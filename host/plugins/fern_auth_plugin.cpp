/*
 * Installs a handler on the registrar's messenger that recognises currentUser and signOut and
 * answers both with an error.
 */
#include "host/plugins/fern_auth_plugin.h"

#include "host/embedding/plugin_registrar.h"
#include "host/plugins/unconfigured_service.h"

void FernAuthPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    const QString channel = QLatin1String(kChannel);
    registrar->messenger().setHandler(
        channel,
        unconfiguredService(channel, {QStringLiteral("currentUser"), QStringLiteral("signOut")}));
}
