#pragma once

#include "application_delegate.h"

// Fernquill is a one-window game: closing the window ends it.
class AppDelegate : public ui::ApplicationDelegate {
    Q_OBJECT
public:
    bool applicationShouldTerminateAfterLastWindowClosed(QApplication* app) override;
};
