#include "app/main.h"

#include "app/screens/login_page.h"

ui::AppConfig MyApp::config() const {
    return {.title = "Fernquill",
            .theme = {.swatch = ui::Swatch::lightBlue(),
                      .fontFamily = "Origami",
                      .titleBarColor = QColor::fromRgba(0xFFFFECD6),
                      .colours = {}},
            .supportedLocales = {QLocale(QLocale::English, QLocale::UnitedStates)}};
}

std::unique_ptr<ui::Screen> MyApp::home() const {
    return std::make_unique<LoginPage>();
}

namespace fernquill {

void main() {
    ui::runApp(std::make_unique<MyApp>());
}

} // namespace fernquill
