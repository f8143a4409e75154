#pragma once

namespace embedding {
class PluginRegistry;
}

// Registers the host's plug-ins with registry, each under its class name: the authentication
// plug-in first, then the core plug-in it rests on.
void RegisterGeneratedPlugins(embedding::PluginRegistry* registry);
