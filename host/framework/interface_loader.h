#pragma once

#include <QString>
#include <QStringList>
#include <QUiLoader>

#include <memory>

namespace framework {

class ClassRegistry;
class NativeWindow;

// Loads an interface file (Qt Designer .ui) whose top-level widget is a window class from the
// class registry, e.g. <widget class="MainWindow">. The top-level widget's dynamic properties
// describe the window:
//   frame          a rect: position and size (optional: the widget's geometry, whose position
//                  Qt's loader leaves at 0, 0)
//   delegateClass  registry name of the ApplicationDelegate (optional: the base delegate)
//   styleMask      '|'-separated: titled, closable, miniaturizable, resizable, or borderless
//                  (optional: all four)
//   defer          whether the platform window is created only when shown (optional: true)
// and actions may carry applicationAction = "terminate" or "about" (with aboutText).
//
// Any class name that is neither registered nor a Qt widget class, and any value outside
// these, fails the load: a file that only half-describes the window is not shown.
//
// Empties the library search paths while it is the only part of an InterfaceLoader built, so
// QUiLoader's constructor finds no Designer plug-ins to load (they pull in whole other toolkits
// and cost most of start-up); the loader's constructor puts the paths back.
struct WithoutDesignerPlugins {
    WithoutDesignerPlugins();
    QStringList libraryPaths;
};

class InterfaceLoader : private WithoutDesignerPlugins, public QUiLoader {
public:
    explicit InterfaceLoader(const ClassRegistry& registry);

    // The window, already passed through initWithContentRect() with the file's frame, style and
    // defer, but not yet awake; nullptr with errorMessage() set on failure.
    std::unique_ptr<NativeWindow> loadMainWindow(const QString& fileName);

    QString errorMessage() const { return error_; }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;

private:
    std::unique_ptr<NativeWindow> fail(const QString& message);

    const ClassRegistry& registry_;
    QString fileName_;
    QString error_;
};

} // namespace framework
