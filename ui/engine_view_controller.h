#pragma once

#include "binary_messenger.h"
#include "plugin_registry.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

namespace ui {

class Engine;
class PluginRegistrar;

// Owns an engine, its view and its messenger, and runs the game in it: loads the game library,
// resolves its entry point and calls it, which mounts the game into this engine.
//
// Loading never throws or aborts: when the library cannot be found or loaded, lacks the entry
// point, or the entry point returns non-zero, isRunning() is false and errorString() names the
// library and the loader's reason. The view, messenger and registrars work either way.
//
// The controller deletes its view unless a window has adopted it (see
// NativeWindow::setContentViewController). The game library is never unloaded.
class EngineViewController : public QObject, public PluginRegistry {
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
    // executable, in its lib/ folder, and in ../lib/fernquill/ (the installed layout).
    static QStringList gameLibraryCandidates();

    QWidget* view() const { return view_; }
    Engine* engine() const { return engine_.get(); }
    BinaryMessenger& messenger() { return messenger_; }

    bool isRunning() const { return running_; }
    QString errorString() const { return error_; }
    // The game library that was loaded or tried; empty when none was found.
    QString gameLibraryPath() const { return libraryPath_; }

    PluginRegistrar* registrarForPlugin(const QString& key) override;

signals:
    // Emitted by registrarForPlugin(), before it returns.
    void registrarRequested(const QString& key);

private:
    void createEngine();
    void run(const QString& libraryPath);

    QPointer<QWidget> view_;
    std::unique_ptr<Engine> engine_;
    BinaryMessenger messenger_;
    std::map<QString, std::unique_ptr<PluginRegistrar>> registrars_;
    QLibrary library_;
    QString libraryPath_;
    QString error_;
    bool running_ = false;
};

} // namespace ui
