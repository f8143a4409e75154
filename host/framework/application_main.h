#pragma once

#include <QString>

namespace framework {

// Where the host ships its main interface file, as a Qt resource.
inline constexpr char kMainInterfaceFile[] = ":/host/main_menu.ui";

// Exit statuses of a launch that failed before the event loop started.
inline constexpr int kExitContentFailed = 2;
inline constexpr int kExitBadInterface = 3;
inline constexpr int kExitNoDisplay = 4;

// Runs the application: creates the QApplication from argc and argv, loads the interface file
// through InterfaceLoader and ClassRegistry::shared() (whose classes must be registered
// beforehand), creates the delegate it names, wakes the main window, shows it and runs the
// event loop; returns the loop's status once the loop ends.
//
// It does not return when the launch fails; the reason goes to stderr as one line,
// "<program>: <reason>", and the process ends with:
//   kExitNoDisplay      DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset or empty and
//                       no -platform argument is given (checked before Qt is started, which
//                       would abort), or the display they name cannot be opened
//   kExitBadInterface   the interface file cannot be read, is invalid or names an unknown class
//   kExitContentFailed  the main window's content view controller reports a loadError()
int applicationMain(int argc, char** argv);
int applicationMain(int argc, char** argv, const QString& interfaceFile);

} // namespace framework
