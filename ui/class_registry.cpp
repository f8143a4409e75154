/*
 * Maps class names to factories and runs the matching one in create().
 */
#include "class_registry.h"

namespace ui {

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerFactory(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

std::unique_ptr<QObject> ClassRegistry::create(const QString& name) const {
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd()) {
        return nullptr;
    }
    // Ownership passes to the caller here, so a factory must return an object that nothing else
    // deletes.
    return std::unique_ptr<QObject>(it.value()());
}

} // namespace ui
