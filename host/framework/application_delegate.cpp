/*
 * Provides the default delegate, under which closing the last window leaves the loop running.
 */
#include "host/framework/application_delegate.h"

namespace framework {

ApplicationDelegate::ApplicationDelegate(QObject* parent) : QObject(parent) {}

bool ApplicationDelegate::applicationShouldTerminateAfterLastWindowClosed(QApplication*) {
    return false;
}

} // namespace framework
