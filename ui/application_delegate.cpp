/*
 * Supplies the defaults a delegate inherits: the application outlives its last window, and both
 * notifications do nothing.
 */
#include "application_delegate.h"

namespace ui {

bool ApplicationDelegate::applicationShouldTerminateAfterLastWindowClosed(QApplication*) {
    return false;
}

void ApplicationDelegate::applicationDidFinishLaunching(QApplication*) {}

void ApplicationDelegate::applicationWillTerminate(QApplication*) {}

} // namespace ui
