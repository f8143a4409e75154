#pragma once

namespace embedding {
class PluginRegistrar;
}

// Signing in to the account service, on top of FernCorePlugin's apps. No account service is
// configured for the desktop game, so every call on the channel kChannel (currentUser,
// signOut) answers the error "unavailable": "no authentication service is configured"; any
// other method gets "unknown-method".
class FernAuthPlugin {
public:
    static constexpr char kChannel[] = "fernquill/auth";

    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
};
