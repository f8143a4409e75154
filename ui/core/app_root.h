#pragma once

#include "ui/core/screen.h"
#include "ui/style/theme.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

namespace ui {

struct AppConfig {
    QString title;
    ThemeSettings theme;
    std::vector<QLocale> supportedLocales;
};

// A game's application root: its configuration and its first screen.
class AppRoot {
public:
    virtual ~AppRoot() = default;
    virtual AppConfig config() const = 0;
    // A fresh first screen, the root of the navigation stack.
    virtual std::unique_ptr<Screen> home() const = 0;
};

// Hands the root to the newest live engine (Engine::current()), which shows its first screen,
// and returns at once. Without an engine there is nothing to show the app in: a warning,
// nothing else.
void runApp(std::unique_ptr<AppRoot> root);

} // namespace ui
