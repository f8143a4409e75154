#include "ui/style/theme.h"

#include "ui/style/focus_ring.h"
#include "ui/style/game_style.h"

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
    // Before the event loop runs, Qt tells no existing widget of a new application font or
    // palette: the widgets made before the theme (the window, its menu bar, the engine's view)
    // would keep the old ones, lay out with a font the game never shows, and lay every page put
    // into them out twice.
    const bool tellWidgets = QThread::currentThread()->loopLevel() == 0;
    const auto tell = [tellWidgets](QEvent::Type type) {
        if (!tellWidgets)
            return;
        // A window passes the change on to every widget inside it.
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
    app->setStyle(new GameStyle);
    FocusRing::install();

    QPalette palette;
    const Swatch& w = settings.swatch;
    palette.setColor(QPalette::Window, colours().pageTop);
    palette.setColor(QPalette::WindowText, QColor(0x1C1B1F));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(0x1C1B1F));
    palette.setColor(QPalette::Button, QColor(0xF3F6F8));
    palette.setColor(QPalette::ButtonText, QColor(0x1C1B1F));
    palette.setColor(QPalette::Highlight, w.primary());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, w.shade(800));
    // Text fields' hints: 6.6:1 against the fields' white.
    palette.setColor(QPalette::PlaceholderText, QColor(0x5F5B66));
    // setColor above sets every colour group alike; what cannot be used (a context menu's Redo
    // on an empty field, a disabled control) shows its text and icons faded instead: the
    // text colour at 38% over white.
    const QColor faded(0xA9A8AA);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faded);
    app->setPalette(palette);
    tell(QEvent::ApplicationPaletteChange);
}

QColor Theme::titleBar() {
    return active().titleBarColor;
}

QColor Theme::primaryFill() {
    return active().swatch.shade(800);
}

QColor Theme::tint(int weight) {
    return active().swatch.shade(weight);
}

const ThemeColours& Theme::colours() {
    return active().colours;
}

} // namespace ui
