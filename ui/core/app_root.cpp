/*
 * Passes ownership of the root to the current engine; without one, the root is destroyed here.
 */
#include "ui/core/app_root.h"

#include "ui/core/engine.h"

#include <QtDebug>

namespace ui {

void runApp(std::unique_ptr<AppRoot> root) {
    Engine* engine = Engine::current();
    if (!engine) {
        qWarning("runApp: no engine to run the app in");
        return;
    }
    engine->mount(std::move(root));
}

} // namespace ui
