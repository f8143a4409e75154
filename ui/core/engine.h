#pragma once

#include "ui/core/navigator.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {

class AppRoot;

// Runs one game inside one view: runApp() mounts the game's application root into the
// newest live engine (current()), which applies the root's theme and shows its first screen.
class Engine {
public:
    // Draws into view, which the engine does not own. Becomes Engine::current().
    explicit Engine(QWidget* view);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine created last, or nullptr; when it ends, the one made before it that
    // still lives.
    static Engine* current();

    // The navigation stack of the mounted app; nullptr before mount().
    Navigator* navigator() const { return navigator_; }

    // Applies the root's configuration (title, theme, font, locale) and shows its first
    // screen as the only entry of a new navigation stack. A second mount replaces the first.
    void mount(std::unique_ptr<AppRoot> root);

private:
    QPointer<QWidget> view_;
    QPointer<Navigator> navigator_;
    std::unique_ptr<AppRoot> root_;
};

} // namespace ui
