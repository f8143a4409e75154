#pragma once

#include <QObject>

class QApplication;

namespace framework {

// Decides application-wide behaviour for applicationMain(), which creates it from the class the
// interface file names and keeps it until the event loop ends.
class ApplicationDelegate : public QObject {
    Q_OBJECT
public:
    explicit ApplicationDelegate(QObject* parent = nullptr);

    // Asked once, before the main window is shown: whether closing the last window ends the
    // event loop (with status 0). The base answers false.
    virtual bool applicationShouldTerminateAfterLastWindowClosed(QApplication* app);
};

} // namespace framework
