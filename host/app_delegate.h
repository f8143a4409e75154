#pragma once

#include "host/framework/application_delegate.h"

// Fernquill is a one-window game: closing the window ends it.
class AppDelegate : public framework::ApplicationDelegate {
    Q_OBJECT
public:
    using ApplicationDelegate::ApplicationDelegate;

    bool applicationShouldTerminateAfterLastWindowClosed(QApplication* app) override;
};
