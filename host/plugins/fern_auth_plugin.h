#pragma once

namespace ui {
class PluginRegistrar;
}

// Signing in to the account service, on top of FernCorePlugin's apps. The desktop game never
// signs anyone in, so there is never a current user. Answers on the channel kChannel:
//   currentUser  args null or {"app": non-empty string}  ->  null
//   signOut      args null or {"app": non-empty string}  ->  null
// Anything else is not implemented; malformed arguments get a "bad-arguments" error.
class FernAuthPlugin {
public:
    static constexpr char kChannel[] = "fernquill/auth";

    // A null registrar is ignored with a warning.
    static void registerWithRegistrar(ui::PluginRegistrar* registrar);
};
