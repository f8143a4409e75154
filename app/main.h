#pragma once

#include "ui/core/app_root.h"

// The application root: title "Fernquill", the light-blue theme with the "Origami" font and
// warm title bars, English (United States) only, and a fresh login screen first.
class MyApp : public ui::AppRoot {
public:
    ui::AppConfig config() const override;
    std::unique_ptr<ui::Screen> home() const override;
};

namespace fernquill {

// The game's entry: hands a new MyApp to the toolkit and returns at once.
void main();

} // namespace fernquill
