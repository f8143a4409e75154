#include "host/main_window.h"

#include "host/embedding/engine_view_controller.h"
#include "host/generated_plugin_registrant.h"

void MainWindow::awakeFromNib() {
    auto* viewController = new embedding::EngineViewController;
    const QRect windowFrame = frame();
    // Installing the controller resizes the window to the view; the file's frame wins.
    setContentViewController(viewController);
    setFrame(windowFrame, true);

    RegisterGeneratedPlugins(viewController);

    NativeWindow::awakeFromNib();
}
