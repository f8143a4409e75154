#pragma once

#include "host/framework/native_window.h"

// The game's window: hosts the engine running the game and the host's plug-ins. It keeps the
// frame the interface file gives, whatever size the engine's view asks for.
class MainWindow : public framework::NativeWindow {
    Q_OBJECT
public:
    using NativeWindow::NativeWindow;

    void awakeFromNib() override;
};
