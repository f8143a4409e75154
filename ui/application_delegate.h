#pragma once

#include <QObject>

class QApplication;

namespace ui {

// Decides application-wide behaviour for applicationMain(). Created from the class the
// interface file names; lives until the event loop ends.
class ApplicationDelegate : public QObject {
    Q_OBJECT
public:
    explicit ApplicationDelegate(QObject* parent = nullptr) : QObject(parent) {}

    // Asked once, before the main window is shown: whether closing the last window ends
    // the event loop (with status 0). The base answers false.
    virtual bool applicationShouldTerminateAfterLastWindowClosed(QApplication* app);

    // After the main window is shown, just before the event loop starts.
    virtual void applicationDidFinishLaunching(QApplication* app);

    // When the event loop is about to end.
    virtual void applicationWillTerminate(QApplication* app);
};

} // namespace ui
