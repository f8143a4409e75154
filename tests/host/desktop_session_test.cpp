// The real game on real desktops, each started for the test: an X server (Xvfb) with the openbox
// or the xfwm4 window manager, with and without a panel along the top, and a headless Wayland
// compositor (weston, its pixman renderer, in a runtime folder of its own). Checks where the window
// opens and how much room the game gets in it, that maximising, going full screen and restoring
// work the first time, that its ids match the desktop entry, that it always ends when closed, that
// minimised it uses no CPU, what a missing Wayland plug-in and a display that goes away do.
#include "host/framework/application_main.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <signal.h>
#include <sys/prctl.h>
#include <vector>

// Rectangles and sizes in failure messages, as x,y wxh and wxh. Found through their type, so
// outside this file's unnamed namespace.
void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << 'x' << size.height();
}

namespace {

constexpr int kMinute = 60000;
// How long a closed game may take to end before the test counts it as hung. Far longer than a
// clean exit takes even under the sanitizers; a hung exit never ends.
constexpr int kHangBound = 20000;

QString builtFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Polls condition every 20 ms until it holds or a minute has passed; returns whether it held.
bool eventually(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(kMinute);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// Only what a sanitized build's sanitizers need from this process's environment.
QProcessEnvironment cleanEnvironment() {
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment clean;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "PATH"}) {
        if (system.contains(QLatin1String(name))) {
            clean.insert(QLatin1String(name), system.value(QLatin1String(name)));
        }
    }
    return clean;
}

// A process the test started; ended (SIGKILL) when this goes, if it is still running, and by the
// kernel if the test process dies first (a sanitizer report, say).
class Child {
public:
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start(program, arguments);
        if (!process_.waitForStarted(kMinute)) {
            ADD_FAILURE() << "cannot start " << program.toStdString() << ": "
                          << process_.errorString().toStdString();
        }
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kMinute);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    QProcess& process() { return process_; }
    pid_t pid() const { return static_cast<pid_t>(process_.processId()); }
    bool running() const { return process_.state() == QProcess::Running; }
    void signal(int number) { ASSERT_EQ(::kill(pid(), number), 0); }
    // Waits for the process to end by itself within bound; kills it when it does not.
    bool endsWithin(int bound) {
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(bound)) {
            return true;
        }
        process_.kill();
        process_.waitForFinished(kMinute);
        return false;
    }
    // Everything it wrote to stderr so far. Reading it keeps the pipe from filling, which would
    // stop the process at its next write.
    const QByteArray& errors() {
        QCoreApplication::processEvents();
        errors_ += process_.readAllStandardError();
        return errors_;
    }

private:
    QProcess process_;
    QByteArray errors_;
};

// How a run of closes ended: games still running after kHangBound, and games that ended
// otherwise than with status 0.
struct CloseTally {
    int hung = 0;
    int failed = 0;

    // Waits for game to end and counts how it did, reporting how a game that ended badly
    // ended; true when it ended with status 0.
    bool count(Child& game) {
        if (!game.endsWithin(kHangBound)) {
            ++hung;
            return false;
        }
        const QProcess& process = game.process();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            ++failed;
            ADD_FAILURE() << (process.exitStatus() == QProcess::CrashExit ? "killed, " : "status ")
                          << process.exitCode() << ": " << game.errors().right(3000).toStdString();
            return false;
        }
        return true;
    }
};

// ------------------------------------------------------------------------------------ X11 --

enum class WindowManager { Openbox, Xfwm4 };

// An X server of 1366 x 768 pixels, with a window manager managing it once startWindowManager()
// ran, and this test's own connection to it.
class XSession {
public:
    XSession() {
        server_ =
            std::make_unique<Child>(QStringLiteral("Xvfb"),
                                    QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1366x768x24"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                    cleanEnvironment());
        QProcess& xvfb = server_->process();
        if (!eventually([&] {
                xvfb.waitForReadyRead(20);
                return xvfb.canReadLine() || xvfb.state() != QProcess::Running;
            }) ||
            !xvfb.canReadLine()) {
            ADD_FAILURE() << "Xvfb never said its display: " << server_->errors().toStdString();
            return;
        }
        display_ = ':' + xvfb.readLine().trimmed();
        connection_ = xcb_connect(display_.constData(), nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            ADD_FAILURE() << "cannot connect to the X server " << display_.toStdString();
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~XSession() {
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
        windowManager_.reset();
        endSettingsDaemon();
        bus_.reset();
        server_.reset();
    }

    bool ready() const {
        return connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
    }
    Child& server() { return *server_; }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        return environment;
    }

    // Starts the window manager and waits until it has finished starting, so that it manages
    // every window mapped from here on.
    void startWindowManager(WindowManager windowManager = WindowManager::Openbox) {
        if (windowManager == WindowManager::Openbox) {
            startOpenbox();
        } else {
            startXfwm4();
        }
    }

    // A panel along the top of the screen, height pixels tall, that keeps windows off it.
    void addTopPanel(int height) {
        const xcb_window_t panel = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, panel, root_, 0, 0, 1366, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        const uint32_t strut[12] = {0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0, 0, 1365,
                                    0, 0};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel,
                            atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_map_window(connection_, panel);
        xcb_flush(connection_);
        ASSERT_TRUE(eventually([&] { return workArea().top() == height; }))
            << "the window manager never left room for the panel: work area top "
            << workArea().top() << ", " << cardinals(root_, "_NET_CLIENT_LIST").size()
            << " clients, panel struts " << cardinals(panel, "_NET_WM_STRUT_PARTIAL").size();
    }

    // The whole screen.
    static QRect screen() { return QRect(0, 0, 1366, 768); }

    QRect workArea() {
        const std::vector<uint32_t> area = cardinals(root_, "_NET_WORKAREA");
        if (area.size() < 4) {
            return {};
        }
        return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]),
                     static_cast<int>(area[2]), static_cast<int>(area[3]));
    }

    // The managed window whose WM_CLASS instance is instance, once the window manager has framed
    // it; nullopt while there is none.
    std::optional<xcb_window_t> managedWindow(const QByteArray& instance) {
        for (const uint32_t window : cardinals(root_, "_NET_CLIENT_LIST")) {
            if (wmClass(window).value(0) == instance &&
                cardinals(window, "_NET_FRAME_EXTENTS").size() == 4) {
                return window;
            }
        }
        return std::nullopt;
    }

    // A top-level window with the given WM_CLASS instance, managed or not.
    bool hasTopLevel(const QByteArray& instance) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (tree == nullptr) {
            return false;
        }
        bool found = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            found = wmClass(children[i]).value(0) == instance;
        }
        std::free(tree);
        return found;
    }

    // WM_CLASS: the instance name, then the class name.
    QList<QByteArray> wmClass(xcb_window_t window) {
        QByteArray value = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        if (value.endsWith('\0')) {
            value.chop(1);
        }
        return value.isEmpty() ? QList<QByteArray>{} : value.split('\0');
    }

    // The window's frame: its client area plus the decorations the window manager put round it.
    QRect frame(xcb_window_t window) {
        const std::vector<uint32_t> extents = cardinals(window, "_NET_FRAME_EXTENTS");
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        QRect result;
        if (extents.size() == 4 && geometry != nullptr && origin != nullptr) {
            const int left = static_cast<int>(extents[0]);
            const int right = static_cast<int>(extents[1]);
            const int top = static_cast<int>(extents[2]);
            const int bottom = static_cast<int>(extents[3]);
            result = QRect(origin->dst_x - left, origin->dst_y - top,
                           geometry->width + left + right, geometry->height + top + bottom);
        }
        std::free(geometry);
        std::free(origin);
        return result;
    }

    // The decorations the window manager put round window (_NET_FRAME_EXTENTS); null margins
    // while it has not said.
    QMargins frameExtents(xcb_window_t window) {
        const std::vector<uint32_t> extents = cardinals(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4) {
            return {};
        }
        return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }

    // The size of the client window itself: the room the game has inside the decorations.
    QSize contentSize(xcb_window_t window) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        QSize result;
        if (geometry != nullptr) {
            result = QSize(geometry->width, geometry->height);
        }
        std::free(geometry);
        return result;
    }

    // Asks the window manager to add or remove states (_NET_WM_STATE_MAXIMIZED_VERT, ...; second
    // may be null) of window, as wmctrl -b and a task bar do.
    void requestStates(xcb_window_t window, bool add, const char* first, const char* second) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_WM_STATE");
        message.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
        message.data.data32[1] = atom(first);
        message.data.data32[2] = second != nullptr ? atom(second) : 0;
        message.data.data32[3] = 2; // from a pager or task bar: the user asked
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    // Whether window's _NET_WM_STATE holds state (second too, unless it is null).
    bool hasStates(xcb_window_t window, const char* first, const char* second) {
        const QByteArray bytes = property(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        std::vector<xcb_atom_t> states(static_cast<std::size_t>(bytes.size()) / 4);
        if (!states.empty()) {
            std::memcpy(states.data(), bytes.constData(), states.size() * 4);
        }
        const auto holds = [&](const char* name) {
            return std::find(states.begin(), states.end(), atom(name)) != states.end();
        };
        return holds(first) && (second == nullptr || holds(second));
    }

    // Returns once the window manager has handled every request sent to it before: it answers
    // requests in order, and answers _NET_REQUEST_FRAME_EXTENTS for a window it does not manage
    // yet by setting the window's _NET_FRAME_EXTENTS. False if it never answers.
    bool windowManagerCaughtUp() {
        const xcb_window_t probe = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe;
        message.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        const bool answered =
            eventually([&] { return cardinals(probe, "_NET_FRAME_EXTENTS").size() == 4; });
        xcb_destroy_window(connection_, probe);
        xcb_flush(connection_);
        return answered;
    }

    // Double-clicks the middle of window's title bar with the pointer (xdotool).
    bool doubleClickTitleBar(xcb_window_t window) {
        const QRect outer = frame(window);
        const int titleHeight = frameExtents(window).top();
        if (!outer.isValid() || titleHeight <= 0) {
            ADD_FAILURE() << "the window has no title bar";
            return false;
        }
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment());
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(outer.center().x()),
                       QString::number(outer.top() + titleHeight / 2), QStringLiteral("click"),
                       QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                       QStringLiteral("60"), QStringLiteral("1")});
        return xdotool.waitForFinished(kMinute) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

    // Asks the window manager to minimise window (ICCCM's WM_CHANGE_STATE to IconicState), as
    // a task bar and xdotool windowminimize do.
    void requestMinimise(xcb_window_t window) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_CHANGE_STATE");
        message.data.data32[0] = 3; // IconicState
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    // Whether window is minimised: its WM_STATE, which the window manager keeps, says
    // IconicState.
    bool minimised(xcb_window_t window) {
        const xcb_atom_t wmState = atom("WM_STATE");
        const QByteArray bytes = property(window, wmState, wmState);
        uint32_t state = 0;
        if (bytes.size() >= 4) {
            std::memcpy(&state, bytes.constData(), 4);
        }
        return state == 3;
    }

    // Asks the window manager to close window, as its close button does.
    void requestClose(xcb_window_t window) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_CLOSE_WINDOW");
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = 2; // from a pager or task bar: the user asked
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    // Waits until openbox has run its start-up command.
    void startOpenbox() {
        const QString started = stateDir_.filePath(QStringLiteral("openbox-started"));
        windowManager_ = std::make_unique<Child>(QStringLiteral("openbox"),
                                                 QStringList{QStringLiteral("--sm-disable"),
                                                             QStringLiteral("--startup"),
                                                             QStringLiteral("touch ") + started},
                                                 environment());
        ASSERT_TRUE(
            eventually([&] { return QFile::exists(started) || !windowManager_->running(); }) &&
            windowManager_->running())
            << "openbox never started: " << windowManager_->errors().toStdString();
    }

    // xfwm4 reads its settings through xfconf, over a session bus; without one it gives up. It
    // gets a bus of its own, and settings and cache folders in the test's, so that neither the
    // player's session nor their settings are touched. No compositing, no accessibility bridge,
    // no session manager.
    void startXfwm4() {
        const QDir state(stateDir_.path());
        QProcessEnvironment environment = this->environment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            const QString folder = QString::fromLatin1(name).toLower();
            ASSERT_TRUE(state.mkpath(folder));
            environment.insert(QLatin1String(name), state.filePath(folder));
        }
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const QString socket = state.filePath(QStringLiteral("bus"));
        bus_ = std::make_unique<Child>(QStringLiteral("dbus-daemon"),
                                       QStringList{QStringLiteral("--session"),
                                                   QStringLiteral("--nofork"),
                                                   QStringLiteral("--address=unix:path=") + socket},
                                       environment);
        ASSERT_TRUE(eventually([&] { return QFile::exists(socket) || !bus_->running(); }) &&
                    bus_->running())
            << "dbus-daemon never started: " << bus_->errors().toStdString();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + socket);
        windowManager_ = std::make_unique<Child>(
            QStringLiteral("xfwm4"),
            QStringList{QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")},
            environment);
        // It names its check window on the root once it manages the screen.
        ASSERT_TRUE(eventually([&] {
                        return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK").empty() ||
                               !windowManager_->running();
                    }) &&
                    windowManager_->running())
            << "xfwm4 never started: " << windowManager_->errors().toStdString();
        // The bus started xfwm4's settings daemon for it; the test ends it by its process id.
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
                   QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"),
                   QStringLiteral("string:org.xfce.Xfconf")});
        ASSERT_TRUE(ask.waitForFinished(kMinute) && ask.exitStatus() == QProcess::NormalExit &&
                    ask.exitCode() == 0)
            << "cannot find xfwm4's settings daemon: " << ask.readAllStandardError().toStdString();
        // "   uint32 1234"
        settingsDaemon_ = ask.readAllStandardOutput().simplified().split(' ').value(1).toInt();
        ASSERT_GT(settingsDaemon_, 0) << "no process id for xfwm4's settings daemon";
    }

    // Ends xfwm4's settings daemon, if it runs, and waits until it has: it writes its settings
    // into the test's folder as it goes. It is not this process's child, so the test cannot wait
    // for it; it has gone once no process has its id or it is a zombie.
    void endSettingsDaemon() {
        if (settingsDaemon_ <= 0 || ::kill(settingsDaemon_, SIGTERM) != 0) {
            return;
        }
        const QString stat = QStringLiteral("/proc/%1/stat").arg(settingsDaemon_);
        const bool ended = eventually([&] {
            QFile file(stat);
            // "pid (name) state ..."
            return !file.open(QIODevice::ReadOnly) ||
                   file.readAll().split(')').value(1).trimmed().startsWith('Z');
        });
        if (!ended) {
            ADD_FAILURE() << "xfwm4's settings daemon (process " << settingsDaemon_
                          << ") never ended";
        }
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result =
            reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply != nullptr) {
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        }
        std::free(reply);
        return value;
    }

    std::vector<uint32_t> cardinals(xcb_window_t window, const char* name) {
        const bool windows = std::strcmp(name, "_NET_CLIENT_LIST") == 0 ||
                             std::strcmp(name, "_NET_SUPPORTING_WM_CHECK") == 0;
        const xcb_atom_t type = windows ? static_cast<xcb_atom_t>(XCB_ATOM_WINDOW)
                                        : static_cast<xcb_atom_t>(XCB_ATOM_CARDINAL);
        const QByteArray bytes = property(window, atom(name), type);
        std::vector<uint32_t> values(static_cast<std::size_t>(bytes.size()) / 4);
        if (!values.empty()) {
            std::memcpy(values.data(), bytes.constData(), values.size() * 4);
        }
        return values;
    }

    QTemporaryDir stateDir_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> bus_;
    pid_t settingsDaemon_ = 0;
    std::unique_ptr<Child> windowManager_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

std::unique_ptr<Child> startGame(const QProcessEnvironment& environment) {
    return std::make_unique<Child>(builtFile(QStringLiteral("fernquill")), QStringList{},
                                   environment);
}

QProcessEnvironment onX(const XSession& session) {
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

struct PanelCase {
    const char* name;
    int panelHeight; // 0: no panel
    QRect expectedFrame;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenboxFrameTest : public testing::TestWithParam<PanelCase> {};

// The interface file asks for the frame at (100, 10), 480 x 696: where that fits it stays; under a
// top panel it moves down, keeping its size, so the title bar is on screen below the panel.
TEST_P(OpenboxFrameTest, TheWholeFrameOpensInsideTheWorkArea) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager());
    if (GetParam().panelHeight > 0) {
        ASSERT_NO_FATAL_FAILURE(session.addTopPanel(GetParam().panelHeight));
    }
    std::unique_ptr<Child> game = startGame(onX(session));
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(eventually([&] {
        return (window = session.managedWindow("fernquill")).has_value();
    })) << "no game window: "
        << game->errors().toStdString();

    // The window settles once it knows its decorations.
    QRect frame;
    eventually([&] { return (frame = session.frame(*window)) == GetParam().expectedFrame; });
    EXPECT_EQ(frame, GetParam().expectedFrame);
    EXPECT_TRUE(session.workArea().contains(frame))
        << "work area " << session.workArea().y() << " frame top " << frame.y();

    session.requestClose(*window);
    EXPECT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->process().exitCode(), 0) << game->errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Panels, OpenboxFrameTest,
                         testing::Values(PanelCase{"NoPanel", 0, QRect(100, 10, 480, 696)},
                                         PanelCase{"TopPanel32", 32, QRect(100, 32, 480, 696)}),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                             return info.param.name;
                         });

// The frame the interface file gives the window, where the whole of it fits on this screen.
const QRect kDefaultFrame(100, 10, 480, 696);

// The frame once it has stayed the same for a second: how a window manager and the game move and
// resize a window in answer to each other happens within milliseconds. Polled every 20 ms for at
// most a minute; the last frame seen if it never keeps still.
QRect settledFrame(XSession& session, xcb_window_t window) {
    constexpr int kQuiet = 1000;
    QRect last = session.frame(window);
    QDeadlineTimer quiet(kQuiet);
    const QDeadlineTimer deadline(kMinute);
    while (!quiet.hasExpired() && !deadline.hasExpired()) {
        QThread::msleep(20);
        const QRect now = session.frame(window);
        if (now != last) {
            last = now;
            quiet.setRemainingTime(kQuiet);
        }
    }
    return last;
}

// Starts the game under session's window manager and waits for its window to be managed and to
// open in the frame expected.
std::unique_ptr<Child> startSettledGame(XSession& session, xcb_window_t& window,
                                        const QRect& expected) {
    std::unique_ptr<Child> game = startGame(onX(session));
    std::optional<xcb_window_t> managed;
    if (!eventually([&] { return (managed = session.managedWindow("fernquill")).has_value(); })) {
        ADD_FAILURE() << "no game window: " << game->errors().toStdString();
        return game;
    }
    window = *managed;
    QRect frame;
    if (!eventually([&] { return (frame = session.frame(window)) == expected; })) {
        ADD_FAILURE() << "the window opened at " << frame.x() << "," << frame.y() << " "
                      << frame.width() << "x" << frame.height();
    }
    return game;
}

std::string windowManagerName(WindowManager windowManager) {
    return windowManager == WindowManager::Openbox ? "Openbox" : "Xfwm4";
}

void PrintTo(WindowManager windowManager, std::ostream* os) {
    *os << windowManagerName(windowManager);
}

// How a player asks for a bigger window.
enum class Request { MaximiseMessage, MaximiseByTitleBar, FullScreenMessage };

struct StateCase {
    WindowManager windowManager;
    Request request;
};

std::string stateCaseName(const StateCase& c) {
    static const char* const requests[] = {"MaximiseMessage", "MaximiseByTitleBar",
                                           "FullScreenMessage"};
    return windowManagerName(c.windowManager) + requests[static_cast<int>(c.request)];
}

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << stateCaseName(c);
}

// The first request works, the way a player makes it: the _NET_WM_STATE message (as wmctrl -b
// add,maximized_vert,maximized_horz, a task bar's menu and the maximise button send) or a double
// click on the title bar. The window fills the work area (full screen, the whole screen, the
// panel along the top included) and stays so; asking to leave that state gives back the frame it
// had before.
class WindowStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(WindowStateTest, TheFirstRequestFillsTheAreaAndRestoringGivesBackTheFrameBefore) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager(GetParam().windowManager));
    // So that the work area is not the whole screen; the default frame moves down below it.
    ASSERT_NO_FATAL_FAILURE(session.addTopPanel(32));
    const QRect opened = kDefaultFrame.translated(0, 32 - kDefaultFrame.top());
    xcb_window_t window = 0;
    std::unique_ptr<Child> game = startSettledGame(session, window, opened);
    ASSERT_NE(window, 0U);
    const QRect before = settledFrame(session, window);
    ASSERT_EQ(before, opened);

    const bool fullScreen = GetParam().request == Request::FullScreenMessage;
    const char* first = fullScreen ? "_NET_WM_STATE_FULLSCREEN" : "_NET_WM_STATE_MAXIMIZED_VERT";
    const char* second = fullScreen ? nullptr : "_NET_WM_STATE_MAXIMIZED_HORZ";
    const QRect filled = fullScreen ? XSession::screen() : session.workArea();
    if (GetParam().request == Request::MaximiseByTitleBar) {
        ASSERT_TRUE(session.doubleClickTitleBar(window));
    } else {
        session.requestStates(window, true, first, second);
    }
    ASSERT_TRUE(session.windowManagerCaughtUp());
    EXPECT_EQ(settledFrame(session, window), filled);
    EXPECT_TRUE(session.hasStates(window, first, second)) << "the state was undone";

    session.requestStates(window, false, first, second);
    ASSERT_TRUE(session.windowManagerCaughtUp());
    EXPECT_EQ(settledFrame(session, window), before);
    EXPECT_FALSE(session.hasStates(window, first, nullptr)) << "the state was kept";

    session.requestClose(window);
    EXPECT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitCode(), 0) << game->errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, WindowStateTest,
    testing::Values(StateCase{WindowManager::Openbox, Request::MaximiseMessage},
                    StateCase{WindowManager::Openbox, Request::MaximiseByTitleBar},
                    StateCase{WindowManager::Openbox, Request::FullScreenMessage},
                    StateCase{WindowManager::Xfwm4, Request::MaximiseMessage},
                    StateCase{WindowManager::Xfwm4, Request::MaximiseByTitleBar},
                    StateCase{WindowManager::Xfwm4, Request::FullScreenMessage}),
    [](const testing::TestParamInfo<StateCase>& info) { return stateCaseName(info.param); });

// Every screen of the game is laid out to fit, without scrolling, in a content area of this size:
// what the default frame leaves inside the thickest decorations seen on the desktops the game is
// tested on.
constexpr QSize kLaidOutFor(470, 662);

// Inside the default frame, the window manager's decorations leave the game at least the room its
// screens are laid out for.
class ContentAreaTest : public testing::TestWithParam<WindowManager> {};

TEST_P(ContentAreaTest, TheDefaultFrameLeavesTheRoomTheScreensAreLaidOutFor) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager(GetParam()));
    xcb_window_t window = 0;
    std::unique_ptr<Child> game = startSettledGame(session, window, kDefaultFrame);
    ASSERT_NE(window, 0U);
    ASSERT_EQ(settledFrame(session, window), kDefaultFrame);

    const QSize content = session.contentSize(window);
    RecordProperty(
        "content",
        QStringLiteral("%1x%2").arg(content.width()).arg(content.height()).toStdString());
    EXPECT_GE(content.width(), kLaidOutFor.width()) << "content height " << content.height();
    EXPECT_GE(content.height(), kLaidOutFor.height()) << "content width " << content.width();
    EXPECT_EQ(kDefaultFrame.size().shrunkBy(session.frameExtents(window)), content);

    session.requestClose(window);
    EXPECT_TRUE(game->endsWithin(kHangBound));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ContentAreaTest,
                         testing::Values(WindowManager::Openbox, WindowManager::Xfwm4),
                         [](const testing::TestParamInfo<WindowManager>& info) {
                             return windowManagerName(info.param);
                         });

// The build installed as the package installs it (prefix /usr), under a temporary root; made
// by the first test that asks for it and kept until the tests end.
const QDir& installRoot() {
    static QTemporaryDir root;
    static const bool installed = [] {
        QProcess install;
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), root.path());
        install.setProcessEnvironment(environment);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(FERNQUILL_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(FERNQUILL_BUILD_DIR),
                       QStringLiteral("--prefix"), QStringLiteral("/usr")});
        const bool done = install.waitForFinished(kMinute) &&
                          install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        if (!done) {
            ADD_FAILURE() << "cmake --install failed: " << install.readAll().toStdString();
        }
        return done;
    }();
    static const QDir dir(installed ? root.path() : QString());
    return dir;
}

QString installedGame() {
    return installRoot().filePath(QStringLiteral("usr/bin/fernquill"));
}

// The installed desktop entry: its id (the file's name less ".desktop") and StartupWMClass.
struct DesktopEntry {
    QString id;
    QString startupWmClass;
};

DesktopEntry installedDesktopEntry() {
    const QDir applications(installRoot().filePath(QStringLiteral("usr/share/applications")));
    const QStringList entries = applications.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    if (entries.size() != 1) {
        ADD_FAILURE() << "expected one desktop entry in " << applications.path().toStdString()
                      << ", found " << entries.size();
        return {};
    }
    QSettings entry(applications.filePath(entries.first()), QSettings::IniFormat);
    return {QFileInfo(entries.first()).completeBaseName(),
            entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString()};
}

TEST(DesktopIdTest, TheX11WindowClassIsTheOneTheDesktopEntryNames) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager());
    auto game = std::make_unique<Child>(installedGame(), QStringList{}, onX(session));
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(eventually([&] {
        return (window = session.managedWindow("fernquill")).has_value();
    })) << game->errors().toStdString();
    const QList<QByteArray> wmClass = session.wmClass(*window);
    ASSERT_EQ(wmClass.size(), 2);
    EXPECT_EQ(wmClass[1].toStdString(), installedDesktopEntry().startupWmClass.toStdString());
    game->signal(SIGTERM);
    EXPECT_TRUE(game->endsWithin(kHangBound));
}

// Closes the game with the window manager's close request, count times, and counts the runs
// that did not end, or ended with a status other than 0.
TEST(OpenboxCloseTest, ClosingTheWindowAlwaysEndsTheGameWithStatusZero) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager());
    constexpr int kCloses = 20;
    CloseTally tally;
    for (int i = 0; i < kCloses; ++i) {
        std::unique_ptr<Child> game = startGame(onX(session));
        std::optional<xcb_window_t> window;
        ASSERT_TRUE(eventually([&] {
            return (window = session.managedWindow("fernquill")).has_value();
        })) << game->errors().toStdString();
        session.requestClose(*window);
        tally.count(*game);
    }
    EXPECT_EQ(tally.hung, 0) << "of " << kCloses;
    EXPECT_EQ(tally.failed, 0) << "of " << kCloses;
}

// The CPU time process pid has used so far, in clock ticks (user and system, all threads).
long cpuTicks(pid_t pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // "pid (name) state ppid ...": utime and stime are the 12th and 13th fields after the name.
    const QList<QByteArray> fields = file.readAll().split(')').value(1).simplified().split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

// How many times the threads of process pid have gone to sleep and been woken so far
// (voluntary context switches): a timer that fires, however little it does, is one each time.
long wakeUps(pid_t pid) {
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")) {
                total += line.mid(24).trimmed().toLong();
            }
        }
    }
    return total;
}

// Minimised by the window manager, the game draws nothing and runs no animation: over a few
// seconds it uses no more than a tick or two of CPU time (what the kernel counts to it for the
// odd event it is sent) and wakes a handful of times at most (an animation timer alone would
// wake it 60 times a second), whatever decorations its screen has.
TEST(OpenboxIdleTest, AMinimisedGameUsesNoCpu) {
    XSession session;
    ASSERT_TRUE(session.ready());
    ASSERT_NO_FATAL_FAILURE(session.startWindowManager());
    std::unique_ptr<Child> game = startGame(onX(session));
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(eventually([&] {
        return (window = session.managedWindow("fernquill")).has_value();
    })) << game->errors().toStdString();
    // Its first screen drawn and its pictures decoded.
    QThread::sleep(2);
    session.requestMinimise(*window);
    ASSERT_TRUE(eventually([&] { return session.minimised(*window); }))
        << "the window manager never minimised the game";
    // Qt hears of it and the game pauses what moves.
    QThread::sleep(1);
    const long before = cpuTicks(game->pid());
    const long wokenBefore = wakeUps(game->pid());
    QThread::sleep(4);
    const long after = cpuTicks(game->pid());
    const long woken = wakeUps(game->pid()) - wokenBefore;
    ASSERT_GT(before, 0) << "no CPU time read for the game, which has drawn its first screen";
    EXPECT_LE(after - before, 2) << "clock ticks used in 4 s while minimised";
    EXPECT_LE(woken, 8) << "wake-ups in 4 s while minimised";
    EXPECT_TRUE(game->running()) << game->errors().toStdString();

    session.requestClose(*window);
    EXPECT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitCode(), 0) << game->errors().toStdString();
}

// -------------------------------------------------------------------------------- Wayland --

// weston with its headless back end and pixman renderer, in a private runtime folder.
class WaylandSession {
public:
    WaylandSession() {
        // QTemporaryDir makes it 0700, as XDG_RUNTIME_DIR must be.
        if (!runtime_.isValid()) {
            ADD_FAILURE() << "no runtime folder";
            return;
        }
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        compositor_ = std::make_unique<Child>(
            QStringLiteral("weston"),
            QStringList{QStringLiteral("--backend=headless-backend.so"),
                        QStringLiteral("--use-pixman"), QStringLiteral("--socket=") + kSocket,
                        QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")},
            environment);
        if (!eventually([&] {
                return QFile::exists(runtime_.filePath(kSocket)) || !compositor_->running();
            }) ||
            !compositor_->running()) {
            ADD_FAILURE() << "weston did not start: " << compositor_->errors().toStdString();
        }
    }

    bool ready() const { return compositor_ != nullptr && compositor_->running(); }
    Child& compositor() { return *compositor_; }

    // What a Wayland session gives a program: no X display.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        return environment;
    }

    inline static const QString kSocket = QStringLiteral("fernquill-test");

private:
    QTemporaryDir runtime_;
    std::unique_ptr<Child> compositor_;
};

// The game's side of the conversation with the compositor, as libwayland logs it.
QProcessEnvironment loggingWayland(const WaylandSession& session) {
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    return environment;
}

// Once the compositor has configured the window and the game has drawn into it (or the game
// ended).
bool windowShown(Child& game) {
    const QByteArray& log = game.errors();
    const qsizetype configured = log.indexOf(".ack_configure(");
    return (configured >= 0 && log.indexOf(".commit()", configured) >= 0) || !game.running();
}

TEST(WaylandTest, TheGameRunsNativelyWithItsTitleAndTheDesktopEntrysAppId) {
    WaylandSession session;
    ASSERT_TRUE(session.ready());
    // The installed game, as the launcher starts it.
    auto game = std::make_unique<Child>(installedGame(), QStringList{}, loggingWayland(session));
    ASSERT_TRUE(eventually([&] { return windowShown(*game); }));
    ASSERT_TRUE(game->running()) << game->errors().toStdString();

    const QString log = QString::fromLatin1(game->errors());
    const QString appId =
        QStringLiteral(R"(xdg_toplevel@\d+\.set_app_id\("%1"\))").arg(installedDesktopEntry().id);
    EXPECT_TRUE(log.contains(QRegularExpression(appId))) << "no " << appId.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(R"(xdg_toplevel@\d+\.set_title\("Fernquill"\))")));

    game->signal(SIGTERM);
    EXPECT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->process().exitCode(), 0);
}

// Qt 6.4's Wayland client can wait for good while the application object is destroyed; the game
// must end every time all the same. Runs kCloses games, a few at a time, each closed once its
// window is up, and counts the ones that did not end or ended badly.
TEST(WaylandTest, ClosingTheGameAlwaysEndsItWithStatusZero) {
    WaylandSession session;
    ASSERT_TRUE(session.ready());
    constexpr int kCloses = 50;
    constexpr int kAtOnce = 5;
    CloseTally tally;
    for (int round = 0; round < kCloses / kAtOnce; ++round) {
        std::list<Child> games;
        for (int i = 0; i < kAtOnce; ++i) {
            games.emplace_back(builtFile(QStringLiteral("fernquill")), QStringList{},
                               loggingWayland(session));
        }
        for (Child& game : games) {
            ASSERT_TRUE(eventually([&] { return windowShown(game); }));
            ASSERT_TRUE(game.running()) << game.errors().toStdString();
            game.signal(SIGTERM);
        }
        for (Child& game : games)
            tally.count(game);
    }
    EXPECT_EQ(tally.hung, 0) << "of " << kCloses;
    EXPECT_EQ(tally.failed, 0) << "of " << kCloses;
}

// weston nested in an X server (its X11 back end), which gives Wayland clients a keyboard and a
// pointer: Qt 6.4's Wayland client blocks for good in the application object's destructor now and
// then once keys have come in (about 1 close in 5 here), which the headless compositor, without
// input devices, never shows.
class NestedWaylandSession {
public:
    // An output width pixels wide and 768 tall.
    explicit NestedWaylandSession(int width = 1024) {
        if (!x_.ready() || !runtime_.isValid()) {
            ADD_FAILURE() << "no X server or runtime folder";
            return;
        }
        QProcessEnvironment environment = x_.environment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        compositor_ = std::make_unique<Child>(
            QStringLiteral("weston"),
            QStringList{QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                        QStringLiteral("--width=%1").arg(width), QStringLiteral("--height=768"),
                        QStringLiteral("--socket=") + WaylandSession::kSocket,
                        QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")},
            environment);
        if (!eventually([&] {
                return QFile::exists(runtime_.filePath(WaylandSession::kSocket)) ||
                       !compositor_->running();
            }) ||
            !compositor_->running()) {
            ADD_FAILURE() << "weston did not start: " << compositor_->errors().toStdString();
        }
    }

    bool ready() const { return compositor_ != nullptr && compositor_->running(); }

    QProcessEnvironment gameEnvironment() const {
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandSession::kSocket);
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        return environment;
    }

    // Moves the pointer over the game's window and, at once, types keys (xdotool's names, e.g.
    // "ctrl+q") into weston's window, which has the X server's keyboard while the pointer is in
    // it (as it is from the start, in the middle of the screen).
    bool pointAndType(const QString& keys) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(x_.environment());
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("300"),
                       QStringLiteral("key"), keys});
        return xdotool.waitForFinished(kMinute) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

    // Moves the pointer to (x, y) on the output and, with clicks > 0, clicks the left button that
    // many times there.
    bool pointAndClick(int x, int y, int clicks) {
        // Weston hears of the X server's pointer only once it has entered weston's window, and
        // the pointer starts in the middle of the screen, which may be on that window already:
        // it first goes to the screen's far corner, off any output, then to the point.
        QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("1365"),
                              QStringLiteral("767"),       QStringLiteral("sleep"),
                              QStringLiteral("0.1"),       QStringLiteral("mousemove"),
                              QString::number(x),          QString::number(y)};
        if (clicks > 0) {
            arguments << QStringLiteral("click") << QStringLiteral("--repeat")
                      << QString::number(clicks) << QStringLiteral("--delay")
                      << QStringLiteral("60") << QStringLiteral("1");
        }
        QProcess xdotool;
        xdotool.setProcessEnvironment(x_.environment());
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return xdotool.waitForFinished(kMinute) && xdotool.exitStatus() == QProcess::NormalExit &&
               xdotool.exitCode() == 0;
    }

private:
    XSession x_;
    QTemporaryDir runtime_;
    std::unique_ptr<Child> compositor_;
};

// Once the game's window has the keyboard (or the game ended).
bool hasKeyboard(Child& game) {
    static const QRegularExpression entered(QStringLiteral(R"(wl_keyboard@\d+\.enter\()"));
    return entered.match(QString::fromLatin1(game.errors())).hasMatch() || !game.running();
}

TEST(WaylandTest, QuittingFromTheKeyboardAlwaysEndsTheGameWithStatusZero) {
    NestedWaylandSession session;
    ASSERT_TRUE(session.ready());
    constexpr int kCloses = 25;
    CloseTally tally;
    for (int i = 0; i < kCloses; ++i) {
        Child game(builtFile(QStringLiteral("fernquill")), {}, session.gameEnvironment());
        ASSERT_TRUE(eventually([&] { return hasKeyboard(game); }));
        // As a player closes a game that has been on screen a moment: closed within its first
        // frames, the game never shows the hang.
        QThread::msleep(1000);
        ASSERT_TRUE(game.running()) << game.errors().right(2000).toStdString();
        ASSERT_TRUE(session.pointAndType(QStringLiteral("ctrl+q")));
        tally.count(game);
    }
    EXPECT_EQ(tally.hung, 0) << "of " << kCloses;
    EXPECT_EQ(tally.failed, 0) << "of " << kCloses;
}

// The window geometry the game last set (xdg_surface.set_window_geometry): its frame, Qt's
// decorations included, as Qt draws them into the surface; a null rectangle before it set one.
QRect lastWindowGeometry(Child& game) {
    static const QRegularExpression request(QStringLiteral(
        R"(xdg_surface@\d+\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))"));
    QRect geometry;
    for (const QRegularExpressionMatch& match :
         request.globalMatch(QString::fromLatin1(game.errors()))) {
        geometry = QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt(), match.captured(4).toInt());
    }
    return geometry;
}

// The window geometry once the game has not changed it for a second (see settledFrame()).
QRect settledWindowGeometry(Child& game) {
    constexpr int kQuiet = 1000;
    QRect last = lastWindowGeometry(game);
    QDeadlineTimer quiet(kQuiet);
    const QDeadlineTimer deadline(kMinute);
    while (!quiet.hasExpired() && !deadline.hasExpired()) {
        QThread::msleep(20);
        const QRect now = lastWindowGeometry(game);
        if (now != last) {
            last = now;
            quiet.setRemainingTime(kQuiet);
        }
    }
    return last;
}

// The pointer events the game was sent (wl_pointer.enter and .motion), in order: where the pointer
// was on the game's surface.
QList<QPointF> pointerPlaces(Child& game) {
    static const QRegularExpression event(QStringLiteral(
        R"(wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+, |motion\(\d+, )(-?[\d.]+), (-?[\d.]+)\))"));
    QList<QPointF> places;
    for (const QRegularExpressionMatch& match :
         event.globalMatch(QString::fromLatin1(game.errors()))) {
        places << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return places;
}

// Where the game's surface is on the output: the pointer, moved to a point on the surface, less
// where the game was told it is on the surface. nullopt if the game never heard of it.
std::optional<QPoint> surfaceOrigin(NestedWaylandSession& session, Child& game, QPoint onSurface) {
    const qsizetype known = pointerPlaces(game).size();
    if (!session.pointAndClick(onSurface.x(), onSurface.y(), 0) ||
        !eventually([&] { return pointerPlaces(game).size() > known || !game.running(); }) ||
        !game.running()) {
        return std::nullopt;
    }
    return onSurface - pointerPlaces(game).last().toPoint();
}

// Qt's own decorations (the "bradient" ones) put the maximise button left of the close button, at
// the right of the title bar: its middle is this far from the frame's top right corner.
constexpr QPoint kMaximiseButtonFromTopRight(-43, 15);

// On Wayland the window manager is the compositor, and the game draws its own decorations: their
// maximise button asks the compositor to maximise (xdg_toplevel.set_maximized), which answers
// with the size of its work area. The first click maximises the window for good; the second gives
// back the frame before.
TEST(WaylandWindowStateTest, TheMaximiseButtonWorksTheFirstTimeAndRestoringGivesBackTheFrame) {
    // However weston places the 480 x 696 frame on an 800 x 768 output below its panel, the
    // point (400, 400) is on it.
    NestedWaylandSession session(800);
    ASSERT_TRUE(session.ready());
    Child game(builtFile(QStringLiteral("fernquill")), {}, session.gameEnvironment());
    ASSERT_TRUE(eventually([&] { return windowShown(game); }));
    ASSERT_TRUE(game.running()) << game.errors().right(2000).toStdString();
    const QRect before = settledWindowGeometry(game);
    ASSERT_EQ(before.size(), kDefaultFrame.size());

    const auto clickMaximiseButton = [&](int frameWidth) {
        const std::optional<QPoint> origin = surfaceOrigin(session, game, QPoint(400, 400));
        ASSERT_TRUE(origin.has_value()) << "the game never saw the pointer";
        const QPoint button = *origin + QPoint(frameWidth, 0) + kMaximiseButtonFromTopRight;
        ASSERT_TRUE(session.pointAndClick(button.x(), button.y(), 1));
    };
    ASSERT_NO_FATAL_FAILURE(clickMaximiseButton(before.width()));
    ASSERT_TRUE(eventually([&] { return game.errors().contains(".set_maximized()"); }))
        << "the click never asked to maximise";
    const QRect maximised = settledWindowGeometry(game);
    RecordProperty(
        "maximised",
        QStringLiteral("%1x%2").arg(maximised.width()).arg(maximised.height()).toStdString());
    EXPECT_GT(maximised.width(), before.width());
    EXPECT_GT(maximised.height(), before.height());
    EXPECT_FALSE(game.errors().contains(".unset_maximized()")) << "the maximise was undone";

    ASSERT_NO_FATAL_FAILURE(clickMaximiseButton(maximised.width()));
    ASSERT_TRUE(eventually([&] { return game.errors().contains(".unset_maximized()"); }))
        << "the second click never asked to restore";
    EXPECT_EQ(settledWindowGeometry(game), before);

    game.signal(SIGTERM);
    EXPECT_TRUE(game.endsWithin(kHangBound));
}

// A copy of the game whose Qt finds no platform plug-ins at all (its qt.conf points Qt's plug-in
// folder at an empty one), as on a machine without qt6-wayland.
class GameWithoutPlugins {
public:
    GameWithoutPlugins() {
        const QDir dir(folder_.path());
        if (!dir.mkdir(QStringLiteral("plugins")) ||
            !QFile::copy(builtFile(QStringLiteral("fernquill")),
                         dir.filePath(QStringLiteral("fernquill")))) {
            ADD_FAILURE() << "cannot copy the game";
        }
        for (const char* library : {"libfernquill-ui.so", "libApp.so"}) {
            if (!QFile::link(builtFile(QLatin1String(library)),
                             dir.filePath(QLatin1String(library)))) {
                ADD_FAILURE() << "cannot link " << library;
            }
        }
        QFile conf(dir.filePath(QStringLiteral("qt.conf")));
        if (!conf.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << conf.errorString().toStdString();
            return;
        }
        conf.write("[Paths]\nPlugins = plugins\n");
    }
    QString program() const { return QDir(folder_.path()).filePath(QStringLiteral("fernquill")); }

private:
    QTemporaryDir folder_;
};

TEST(WaylandTest, WithoutTheWaylandPluginTheGameSaysWhatToInstall) {
    WaylandSession session;
    ASSERT_TRUE(session.ready());
    GameWithoutPlugins copy;
    Child game(copy.program(), {}, session.environment());
    ASSERT_TRUE(game.endsWithin(kMinute));
    EXPECT_EQ(game.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.process().exitCode(), framework::kExitNoWaylandPlugin);
    EXPECT_TRUE(game.errors().endsWith(
        "fernquill: cannot use the Wayland display: Qt's Wayland platform plug-in is not "
        "installed; install the qt6-wayland package\n"))
        << game.errors().toStdString();
}

struct PlatformWithoutPlugin {
    const char* name; // QT_QPA_PLATFORM, with neither DISPLAY nor WAYLAND_DISPLAY set
    int status;
    const char* said;
};

void PrintTo(const PlatformWithoutPlugin& c, std::ostream* os) {
    *os << c.name;
}

class PlatformWithoutPluginTest : public testing::TestWithParam<PlatformWithoutPlugin> {};

TEST_P(PlatformWithoutPluginTest, TheGameSaysThePluginIsMissing) {
    GameWithoutPlugins copy;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(GetParam().name));
    Child game(copy.program(), {}, environment);
    ASSERT_TRUE(game.endsWithin(kMinute));
    EXPECT_EQ(game.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.process().exitCode(), GetParam().status);
    EXPECT_TRUE(game.errors().endsWith(QByteArray("fernquill: ") + GetParam().said + '\n'))
        << game.errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformWithoutPluginTest,
    testing::Values(
        PlatformWithoutPlugin{"wayland", framework::kExitNoWaylandPlugin,
                              "cannot use the Wayland display: Qt's Wayland platform plug-in is "
                              "not installed; install the qt6-wayland package"},
        PlatformWithoutPlugin{"xcb", framework::kExitUnknownPlatform,
                              "unknown platform plug-in \"xcb\" in QT_QPA_PLATFORM; Qt has no "
                              "platform plug-ins installed"}),
    [](const testing::TestParamInfo<PlatformWithoutPlugin>& info) { return info.param.name; });

// A platform the player names is the one the game speaks of, in a Wayland session too.
TEST(PlatformWithoutPluginTest, ANamedPlatformIsBlamedRatherThanWayland) {
    GameWithoutPlugins copy;
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-unused"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Child game(copy.program(), {}, environment);
    ASSERT_TRUE(game.endsWithin(kMinute));
    EXPECT_EQ(game.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.process().exitCode(), framework::kExitUnknownPlatform);
    EXPECT_TRUE(game.errors().endsWith("fernquill: unknown platform plug-in \"xcb\" in "
                                       "QT_QPA_PLATFORM; Qt has no platform plug-ins installed\n"))
        << game.errors().toStdString();
}

// ---------------------------------------------------------------------- losing the display --

TEST(DisplayLostTest, WhenTheXServerGoesAwayTheGameSaysSoAndEnds) {
    XSession session;
    ASSERT_TRUE(session.ready());
    std::unique_ptr<Child> game = startGame(onX(session));
    ASSERT_TRUE(eventually([&] { return session.hasTopLevel("fernquill") || !game->running(); }));
    ASSERT_TRUE(game->running()) << game->errors().toStdString();

    session.server().process().kill();
    ASSERT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->process().exitCode(), framework::kExitDisplayLost);
    EXPECT_TRUE(game->errors().endsWith("fernquill: lost the display: the connection to the X "
                                        "server or the Wayland compositor broke\n"))
        << game->errors().toStdString();
}

TEST(DisplayLostTest, WhenTheWaylandCompositorGoesAwayTheGameSaysSoAndEnds) {
    WaylandSession session;
    ASSERT_TRUE(session.ready());
    std::unique_ptr<Child> game = startGame(loggingWayland(session));
    ASSERT_TRUE(eventually([&] { return windowShown(*game); }));
    ASSERT_TRUE(game->running()) << game->errors().toStdString();

    session.compositor().process().kill();
    ASSERT_TRUE(game->endsWithin(kHangBound));
    EXPECT_EQ(game->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->process().exitCode(), framework::kExitDisplayLost);
    EXPECT_TRUE(game->errors().endsWith("fernquill: lost the display: the connection to the X "
                                        "server or the Wayland compositor broke\n"))
        << game->errors().right(400).toStdString();
}

// Qt's Wayland event thread and the main thread can both see the connection break, at nearly the
// same moment: the game says so once all the same. Runs kGames games on one compositor, which then
// goes away, kRounds times.
TEST(DisplayLostTest, WhenTheWaylandCompositorGoesAwayEveryGameSaysSoOnce) {
    constexpr int kRounds = 2;
    constexpr int kGames = 10;
    const QByteArray line = "fernquill: lost the display: the connection to the X server or the "
                            "Wayland compositor broke\n";
    for (int round = 0; round < kRounds; ++round) {
        WaylandSession session;
        ASSERT_TRUE(session.ready());
        std::list<Child> games;
        for (int i = 0; i < kGames; ++i) {
            games.emplace_back(builtFile(QStringLiteral("fernquill")), QStringList{},
                               loggingWayland(session));
        }
        for (Child& game : games) {
            ASSERT_TRUE(eventually([&] { return windowShown(game); }));
            ASSERT_TRUE(game.running()) << game.errors().toStdString();
        }
        session.compositor().process().kill();
        for (Child& game : games) {
            ASSERT_TRUE(game.endsWithin(kHangBound));
            EXPECT_EQ(game.process().exitCode(), framework::kExitDisplayLost);
            EXPECT_EQ(game.errors().count(line), 1) << game.errors().right(400).toStdString();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
