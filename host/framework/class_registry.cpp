/*
 * Keeps one shared registry, built on first use, and creates objects through the factory stored
 * under a name.
 */
#include "host/framework/class_registry.h"

namespace framework {

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

std::unique_ptr<QObject> ClassRegistry::create(const QString& name) const {
    // An unknown name yields a null factory, which must not be called.
    const auto factory = factories_.value(name);
    return std::unique_ptr<QObject>(factory != nullptr ? factory() : nullptr);
}

} // namespace framework
