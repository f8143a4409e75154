#pragma once

#include <QString>

namespace framework {

// Where the host ships its main interface file, as a Qt resource.
inline constexpr char kMainInterfaceFile[] = ":/host/main_menu.ui";

// Exit statuses other than the event loop's own. All but kExitDisplayLost end a launch that
// failed before the event loop started.
inline constexpr int kExitContentFailed = 2;
inline constexpr int kExitBadInterface = 3;
inline constexpr int kExitNoDisplay = 4;
inline constexpr int kExitNoWaylandPlugin = 5;
inline constexpr int kExitDisplayLost = 6;
inline constexpr int kExitUnknownPlatform = 7;

// Runs the application: creates the QApplication from argc and argv, loads the interface file
// through InterfaceLoader and ClassRegistry::shared() (whose classes must be registered
// beforehand), creates the delegate it names, wakes the main window, shows it and runs the
// event loop.
//
// It never returns. The process ends at once, with its window still up, when the last window is
// asked to close (if the delegate wants the application to end then) or a SIGTERM, SIGINT or
// SIGHUP (unless ignored from the start, as under nohup) arrives, with status 0, and when the loop
// ends (the terminate action), with the loop's status (0 unless something called exit() with
// another). Nothing is kept between launches, and nothing is torn down: on some platforms tearing a
// window or the application down races or blocks (Qt 6.4's Wayland client can destroy a surface
// twice while its event thread runs, or wait for that thread for good). Output streams are flushed
// first; atexit handlers and static destructors do not run. A leak-checking build checks for leaks
// at that point.
//
// A launch that fails ends the process too; the reason goes to stderr as one line,
// "<program>: <reason>", and the status is:
//   kExitNoDisplay        DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset or empty
//                         and no -platform argument is given (checked before Qt is started,
//                         which would abort), or the display they name cannot be opened
//   kExitNoWaylandPlugin  the display cannot be opened, WAYLAND_DISPLAY is set or the platform
//                         named is wayland, and Qt has no Wayland platform plug-in; the line names
//                         the package that holds it
//   kExitUnknownPlatform  Qt has none of the platform plug-ins that QT_QPA_PLATFORM or -platform
//                         names; the line lists those it has
//   kExitBadInterface     the interface file cannot be read, is invalid or names an unknown
//                         class
//   kExitContentFailed    the main window's content view controller reports a loadError()
// and when the display's connection breaks while the loop runs (the X server or the Wayland
// compositor went away), the process ends with kExitDisplayLost, saying so in one line.
[[noreturn]] void applicationMain(int argc, char** argv);
[[noreturn]] void applicationMain(int argc, char** argv, const QString& interfaceFile);

} // namespace framework
