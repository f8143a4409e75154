/*
 * Tracks the live engines so that the newest can be found, and mounts an app by replacing the
 * navigator first and the root after it.
 */
#include "ui/core/engine.h"

#include "ui/core/app_root.h"
#include "ui/core/navigator.h"
#include "ui/core/quiet_idle.h"

#include <QLocale>
#include <QVBoxLayout>

#include <vector>

namespace ui {

namespace {

// The live engines, oldest first; any of them may end first.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

} // namespace

Engine::Engine(QWidget* view) : view_(view) {
    liveEngines().push_back(this);
    keepIdleQuiet();
}

Engine::~Engine() {
    // Deleted while this engine is still listed and its root still exists, as the navigator
    // disposes its screens on the way out.
    delete navigator_.data();
    std::erase(liveEngines(), this);
}

Engine* Engine::current() {
    return liveEngines().empty() ? nullptr : liveEngines().back();
}

void Engine::mount(std::unique_ptr<AppRoot> root) {
    delete navigator_.data();
    root_ = std::move(root);
    const AppConfig config = root_->config();
    // Theme and default locale are set before home() creates the first screen.
    Theme::apply(config.theme);
    if (!config.supportedLocales.empty())
        QLocale::setDefault(config.supportedLocales.front());
    // The view may have been destroyed already; the root is then kept but no navigator is made.
    if (!view_)
        return;
    view_->window()->setWindowTitle(config.title);
    auto* layout = qobject_cast<QVBoxLayout*>(view_->layout());
    if (!layout) {
        layout = new QVBoxLayout(view_);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    navigator_ = new Navigator(root_->home(), view_);
    layout->addWidget(navigator_);
}

} // namespace ui
