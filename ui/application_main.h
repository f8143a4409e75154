#pragma once

#include <QString>

namespace ui {

// Where the host ships its main interface file, as a Qt resource.
inline constexpr char kMainInterfaceFile[] = ":/host/main_menu.ui";

// Exit statuses of a launch that failed before the event loop started.
inline constexpr int kExitGameFailed = 2;
inline constexpr int kExitBadInterface = 3;

// Runs the application: creates the QApplication from argc and argv, loads the interface
// file through InterfaceLoader and ClassRegistry::shared() (whose classes must be registered
// beforehand), creates the delegate it names, wakes the main window, shows it and runs the
// event loop; returns the loop's status once the loop ends.
//
// It does not return when the launch fails. An interface file that cannot be read, is
// invalid or names an unknown class ends the process with kExitBadInterface; a main window
// whose engine could not run the game ends it with kExitGameFailed. Either way the reason,
// naming the file, class or library, goes to stderr first.
int applicationMain(int argc, char** argv);
int applicationMain(int argc, char** argv, const QString& interfaceFile);

} // namespace ui
