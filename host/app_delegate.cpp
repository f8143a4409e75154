/*
 * Answers true so that closing the last window ends the application.
 */
#include "host/app_delegate.h"

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed(QApplication*) {
    return true;
}
