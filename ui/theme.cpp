#include "theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QThread>
#include <QWidget>

namespace ui {

namespace {

ThemeSettings& active() {
    static ThemeSettings settings;
    return settings;
}

QString css(const QColor& color) {
    return color.name(QColor::HexArgb);
}

// The ring around a focused raised button: a warm yellow that stands apart from the button's
// own blue and from light and dark backgrounds alike.
const QColor focusRingOnAccent(0xFFD166);

QString styleRules(const ThemeSettings& s) {
    const Swatch& w = s.swatch;
    return QStringLiteral(R"(
#titleBar { background: %1; border-bottom: 1px solid rgba(0,0,0,0.08); }
#titleText { color: %2; }
QToolButton#leadingControl, QToolButton#iconButton { border: none; border-radius: 24px; background: transparent; }
QToolButton#leadingControl:hover, QToolButton#iconButton:hover { background: rgba(0,0,0,0.06); }
QToolButton#leadingControl:pressed, QToolButton#iconButton:pressed { background: rgba(0,0,0,0.12); }
QToolButton#leadingControl:focus, QToolButton#iconButton:focus { border: 3px solid %3; background: %5; }
QPushButton { outline: none; }
QPushButton[kind="text"] { background: transparent; color: %4; border: 2px solid transparent; border-radius: 8px; padding: 6px 12px; }
QPushButton[kind="text"]:hover { background: %5; }
QPushButton[kind="text"]:pressed { background: %6; }
QPushButton[kind="text"]:focus { border-color: %3; background: %5; }
QPushButton[kind="text"][onDark="true"] { color: %10; }
QPushButton[kind="text"][onDark="true"]:hover, QPushButton[kind="text"][onDark="true"]:focus { background: rgba(255,255,255,0.14); border-color: %10; }
QPushButton[kind="raised"] { background: %3; color: white; border: 2px solid %3; border-radius: 8px; padding: 10px 28px; }
QPushButton[kind="raised"]:hover { background: %7; border-color: %7; }
QPushButton[kind="raised"]:pressed { background: %8; }
QPushButton[kind="raised"]:focus { border: 3px solid %11; padding: 9px 27px; }
QFrame#card { background: white; border: 1px solid rgba(0,0,0,0.08); border-radius: 12px; }
QFrame#framedBox { background: white; border: 1px solid rgba(0,0,0,0.35); border-radius: 4px; }
#pageBody QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
#pageBody QScrollBar::handle:vertical { background: rgba(128,128,128,0.75); border-radius: 3px; min-height: 32px; }
#pageBody QScrollBar::handle:vertical:hover, #pageBody QScrollBar::handle:vertical:pressed { background: rgba(96,96,96,0.9); }
#pageBody QScrollBar::add-line:vertical, #pageBody QScrollBar::sub-line:vertical { height: 0; border: none; }
#pageBody QScrollBar::add-page:vertical, #pageBody QScrollBar::sub-page:vertical { background: transparent; }
QLabel#fieldLabel { color: white; }
)")
        .arg(css(s.titleBarColor), "#2b2118", css(w.shade(800)), css(w.shade(800)),
             css(w.shade(50)), css(w.shade(100)), css(w.shade(700)), css(w.shade(900)),
             css(w.shade(100)), css(focusRingOnAccent));
}

// Text fields: an opaque white box with a one-pixel frame and, while it has the focus, a
// three-pixel ring in the swatch's dark blue (4.8:1 against the white; the text stays where it
// was). No text colour here: a colour in these rules would also turn the hint a faint grey.
QString textFieldRules(const ThemeSettings& s) {
    return QStringLiteral(R"(
QLineEdit { background: white; border: 1px solid #8c8c8c; border-radius: 6px; padding: 8px 10px; selection-background-color: %1; selection-color: #1c1b1f; }
QLineEdit:focus { border: 3px solid %2; padding: 6px 8px; }
)")
        .arg(css(s.swatch.shade(200)), css(s.swatch.shade(800)));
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
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent change(type);
            QCoreApplication::sendEvent(widget, &change);
        }
    };
    // The font before the style: a new style lays out every widget again.
    QFont font(settings.fontFamily);
    font.setPixelSize(14);
    app->setFont(font);
    tell(QEvent::ApplicationFontChange);
    app->setStyle(QStyleFactory::create("Fusion"));

    QPalette palette;
    const Swatch& w = settings.swatch;
    palette.setColor(QPalette::Window, QColor(0xFAFAFA));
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
    app->setStyleSheet(styleRules(settings) + textFieldRules(settings));
}

const ThemeSettings& Theme::settings() {
    return active();
}

QColor Theme::onTitleBar() {
    return QColor(0x2B2118);
}

QColor Theme::accentText() {
    return active().swatch.shade(800);
}

} // namespace ui
