#pragma once

namespace ui {
class PluginRegistrar;
}

// The account service's core: names the service's app instances. Answers on the channel
// kChannel:
//   initializeApp  args null or {"name": non-empty string}  ->  {"name": <name or "[DEFAULT]">}
// Anything else is not implemented; malformed arguments get a "bad-arguments" error.
class FernCorePlugin {
public:
    static constexpr char kChannel[] = "fernquill/core";
    static constexpr char kDefaultAppName[] = "[DEFAULT]";

    // A null registrar is ignored with a warning.
    static void registerWithRegistrar(ui::PluginRegistrar* registrar);
};
