#include "app/main.h"
#include "ui/resources/picture_cache.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QtDebug>

namespace {

// The font ships inside this library; it is registered before the first screen is built. A
// file that cannot be read or is no font is named in a warning with the reason, and the game
// goes on in the default font.
// Qt keeps application fonts for the life of the application object, and every registration
// keeps its own copy of the font file, so a game started again under the same application
// (as tests do) registers nothing new.
void registerFonts() {
    static QPointer<QCoreApplication> registeredFor;
    if (registeredFor != nullptr && registeredFor == QCoreApplication::instance())
        return;
    registeredFor = QCoreApplication::instance();
    for (const char* name :
         {":/assets/fonts/Origami-Regular.ttf", ":/assets/fonts/Origami-Bold.ttf"}) {
        QFile file(QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly))
            qWarning("Cannot register font %s: %s", name, qPrintable(file.errorString()));
        else if (QFontDatabase::addApplicationFontFromData(file.readAll()) < 0)
            qWarning("Cannot register font %s: Qt reads no font in it", name);
    }
}

} // namespace

// The engine resolves this symbol in the game library and calls it to start the game.
extern "C" Q_DECL_EXPORT int fernquill_entry() {
    // The login screen's backdrop and logo are decoded on other threads while the fonts load
    // and the screen is built.
    const qreal ratio = qGuiApp->devicePixelRatio();
    ui::PictureCache::prefetch("assets/images/Background.png", ratio);
    ui::PictureCache::prefetch("assets/images/logo.png", ratio);
    registerFonts();
    fernquill::main();
    return 0;
}
