#pragma once

namespace embedding {
class PluginRegistrar;
}

// The account service's core, which names the service's app instances. No account service is
// configured for the desktop game, so every call on the channel kChannel (initializeApp)
// answers the error "unavailable": "no authentication service is configured"; any other method
// gets "unknown-method".
class FernCorePlugin {
public:
    static constexpr char kChannel[] = "fernquill/core";

    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
};
