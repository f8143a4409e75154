#include "ui/style/theme.h"

#include "ui/style/focus_ring.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QThread>
#include <QWidget>

namespace ui {

namespace {

ThemeSettings& active() {
    static ThemeSettings settings;
    return settings;
}

} // namespace

Swatch Swatch::lightBlue() {
    return {{QColor(0xE1F5FE), QColor(0xB3E5FC), QColor(0x81D4FA), QColor(0x4FC3F7),
             QColor(0x29B6F6), QColor(0x03A9F4), QColor(0x039BE5), QColor(0x0288D1),
             QColor(0x0277BD), QColor(0x01579B)}};
}

void Theme::apply(const ThemeSettings& settings) {
    active() = settings;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // QApplication tells the widgets of a new font or palette only once its event loop runs
    // (QCoreApplication::exec()); the widgets made before the theme (the window, its menu bar,
    // the engine's view) would keep the old ones, lay out with a font the game never shows, and
    // lay every page put into them out twice. A window passes the change on to its widgets.
    const auto tell = [](QEvent::Type type) {
        if (QThread::currentThread()->loopLevel() > 0)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            QEvent change(type);
            QCoreApplication::sendEvent(widget, &change);
        }
    };
    // The font before the style: a new style lays out every widget again.
    QFont font(settings.fontFamily);
    font.setPixelSize(14);
    app->setFont(font);
    tell(QEvent::ApplicationFontChange);
    app->setStyle(new Style);
    FocusRing::install();

    QPalette palette;
    const Swatch& w = settings.swatch;
    const ThemeColours& c = settings.colours;
    palette.setColor(QPalette::Window, c.pageTop);
    palette.setColor(QPalette::WindowText, c.ink);
    palette.setColor(QPalette::Base, c.fieldFace);
    palette.setColor(QPalette::Text, c.ink);
    palette.setColor(QPalette::Button, c.controlFace);
    palette.setColor(QPalette::ButtonText, c.ink);
    palette.setColor(QPalette::Highlight, w.shade(500));
    palette.setColor(QPalette::HighlightedText, c.lightInk);
    palette.setColor(QPalette::Link, w.shade(800));
    palette.setColor(QPalette::PlaceholderText, c.hint);
    // setColor above sets every colour group alike; what cannot be used shows its text and
    // icons faded instead.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.faded);
    app->setPalette(palette);
    tell(QEvent::ApplicationPaletteChange);
}

QColor Theme::titleBar() {
    return active().titleBarColor;
}

QColor Theme::primaryFill() {
    return darkShade(800);
}

QColor Theme::paleTint(int weight) {
    Q_ASSERT(weight < 500);
    return active().swatch.shade(weight);
}

QColor Theme::darkShade(int weight) {
    Q_ASSERT(weight > 500);
    return active().swatch.shade(weight);
}

const ThemeColours& Theme::colours() {
    return active().colours;
}

} // namespace ui
