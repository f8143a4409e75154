/*
 * Finds the game library, loads it and calls its entry point, all during construction. The engine
 * is made first, on this controller's view, so it exists before any game code runs. A failure
 * throws nothing but leaves a message in error_. Plugin registrars are made on demand and kept by
 * key.
 */
#include "host/embedding/engine_view_controller.h"

#include "host/embedding/plugin_registrar.h"
#include "ui/core/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace embedding {

EngineViewController::EngineViewController() : engine_(std::make_unique<ui::Engine>(view())) {
    const QStringList candidates = gameLibraryCandidates();
    for (const QString& candidate : candidates) {
        // The first candidate that is a file settles the choice: if it fails to load, later ones
        // are not tried.
        if (QFileInfo(candidate).isFile()) {
            run(candidate);
            return;
        }
    }
    error_ = QStringLiteral("cannot find the game library %1; looked for %2")
                 .arg(QLatin1String(kGameLibraryFileName), candidates.join(QStringLiteral(", ")));
}

EngineViewController::EngineViewController(const QString& gameLibraryPath)
    : engine_(std::make_unique<ui::Engine>(view())) {
    run(gameLibraryPath);
}

EngineViewController::~EngineViewController() {
    // The game's objects live in the engine; end them while the view still exists.
    engine_.reset();
}

QStringList EngineViewController::gameLibraryCandidates() {
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString name = QLatin1String(kGameLibraryFileName);
    // For an executable in /opt/game/bin, the second candidate lies in /opt/game/lib/fernquill.
    return {
        QDir::cleanPath(exeDir.filePath(name)),
        QDir::cleanPath(exeDir.filePath(QStringLiteral("../lib/fernquill/") + name)),
    };
}

// Makes the registrar on the first request for a key and returns the same one afterwards, while
// the signal goes out on every call. The controller keeps ownership.
PluginRegistrar* EngineViewController::registrarForPlugin(const QString& key) {
    auto& registrar = registrars_[key];
    if (!registrar) {
        registrar = std::make_unique<PluginRegistrar>(key, messenger_);
    }
    emit registrarRequested(key);
    return registrar.get();
}

void EngineViewController::run(const QString& libraryPath) {
    libraryPath_ = libraryPath;
    library_.setFileName(libraryPath);
    // Bind every symbol now, so a library with unresolved references fails here, not mid-game.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library_.load()) {
        error_ = QStringLiteral("cannot load the game library %1: %2")
                     .arg(libraryPath, library_.errorString());
        return;
    }
    using Entry = int (*)();
    const auto entry = reinterpret_cast<Entry>(library_.resolve(kEntrySymbol));
    if (entry == nullptr) {
        error_ = QStringLiteral("the game library %1 has no entry point %2: %3")
                     .arg(libraryPath, QLatin1String(kEntrySymbol), library_.errorString());
        return;
    }
    const int status = entry();
    if (status != 0) {
        error_ = QStringLiteral("the game library %1 failed to start: %2 returned %3")
                     .arg(libraryPath, QLatin1String(kEntrySymbol), QString::number(status));
        return;
    }
    // Reached only once the entry point has returned 0, so it is not yet set while that call is
    // under way.
    running_ = true;
}

} // namespace embedding
