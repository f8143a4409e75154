/*
 * Hands the root over to the current engine; without one, root is destroyed on return.
 */
#include "app_root.h"

#include "engine.h"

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
