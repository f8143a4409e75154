#pragma once

#include "host/embedding/messenger.h"
#include "host/embedding/plugin_registry.h"
#include "host/framework/view_controller.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace ui {
class Engine;
}

namespace embedding {

class PluginRegistrar;

// Owns an engine, which draws into this controller's view, and the engine's messenger, and
// runs the game in it: loads the game library, resolves its entry point and calls it, which
// mounts the game into this engine.
//
// Loading never throws or aborts: when the library cannot be found or loaded, lacks the entry
// point, or the entry point returns non-zero, isRunning() is false and loadError() names the
// library and the loader's reason. The view, messenger and registrars work either way. The
// game library is never unloaded.
class EngineViewController : public framework::ViewController, public PluginRegistry {
    Q_OBJECT
public:
    static constexpr char kGameLibraryFileName[] = "libApp.so";
    static constexpr char kEntrySymbol[] = "fernquill_entry";

    // Runs the game library found in the application bundle (see gameLibraryCandidates()).
    EngineViewController();
    // Runs the game library at gameLibraryPath, without searching.
    explicit EngineViewController(const QString& gameLibraryPath);
    ~EngineViewController() override;

    // Where the default constructor looks for the game library, in order: beside the
    // executable (the build tree), then in ../lib/fernquill/ (the installed tree).
    static QStringList gameLibraryCandidates();

    Messenger& messenger() { return messenger_; }

    bool isRunning() const { return running_; }
    QString loadError() const override { return error_; }
    // The game library that was loaded or tried; empty when none was found.
    QString gameLibraryPath() const { return libraryPath_; }

    PluginRegistrar* registrarForPlugin(const QString& key) override;

signals:
    // Emitted by registrarForPlugin(), before it returns.
    void registrarRequested(const QString& key);

private:
    void run(const QString& libraryPath);

    std::unique_ptr<ui::Engine> engine_;
    Messenger messenger_;
    std::map<QString, std::unique_ptr<PluginRegistrar>> registrars_;
    QLibrary library_;
    QString libraryPath_;
    QString error_;
    bool running_ = false;
};

} // namespace embedding
