"""A private desktop session with the real Orca screen reader, for tests.

Everything runs in a fresh temporary home: an X server (Xvfb), a session bus, the AT-SPI bus,
speech-dispatcher speaking through libao's null driver, and Orca writing what it speaks to its
debug log, line by line. Every process started here carries a marker in its environment, so
that the ones the buses and Orca spawn on their own (speech-dispatcher, the registry) are found
and ended too. The session ends everything it started, by process id, also when a step fails.

Orca runs under a process name of its own, READER_NAME, started by a launcher written into the
home rather than by the `orca` command, which would look for the user's other processes named
`orca` and refuse to start beside them. The session never looks for, signals or ends a process
by its name: a player's own Orca is never touched, this one is not mistaken for theirs, and two
sessions can run at once.
"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import uuid

from speech_log import utterances

# What ps, pgrep and /proc call the session's Orca (at most 15 characters).
READER_NAME = "fq-test-reader"
# Orca and the tree probe need the system's Python, which has pyatspi.
SYSTEM_PYTHON = "/usr/bin/python3"
HERE = os.path.dirname(os.path.abspath(__file__))

# Starts Orca as /usr/bin/orca does, without its search for other processes named `orca`,
# under READER_NAME, with its debug log written line by line so that a step can be checked
# as soon as it has been spoken.
READER_LAUNCHER = """\
import ctypes
import sys

ctypes.CDLL(None).prctl(15, READER_NAME.encode(), 0, 0, 0)  # PR_SET_NAME
sys.argv = [READER_NAME]

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(LOG_PATH, "w", buffering=1)

from orca import orca

manager = orca.getSettingsManager()
if not manager:
    sys.exit("no settings manager")
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""


class StepFailed(Exception):
    pass


def _end_with_parent():
    """Runs in each child before it starts: it is sent SIGTERM if this process dies first."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class OrcaSession:
    def __init__(self, keep_home=False):
        self.home = tempfile.mkdtemp(prefix="fernquill-reader-")
        self.keep_home = keep_home
        self.marker = uuid.uuid4().hex
        self.processes = []
        self.log_path = os.path.join(self.home, "reader-debug.out")
        self.launcher = os.path.join(self.home, "reader.py")
        self.reader = None
        self.game = None
        self.read_lines = 0
        self.env = self._environment()
        self._write_config()

    # -- set-up ----------------------------------------------------------------------------

    def _environment(self):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
            "FERNQUILL_ORCA_SESSION": None,  # filled in below
        }
        env["FERNQUILL_ORCA_SESSION"] = self.marker
        return env

    def _write_config(self):
        for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(self.env[key], mode=0o700, exist_ok=True)
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        speechd = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(self.launcher, "w") as f:
            f.write(f"READER_NAME = {READER_NAME!r}\nLOG_PATH = {self.log_path!r}\n")
            f.write(READER_LAUNCHER)

    def _spawn(self, argv, extra_env=None, **kwargs):
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen(argv, env=env, start_new_session=True,
                                   preexec_fn=_end_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def _read_line_from(self, argv, what, timeout=15):
        """Starts argv, which prints one line (an address or a display number) on its stdout
        once it is ready, and returns that line."""
        process = self._spawn(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        os.set_blocking(process.stdout.fileno(), False)
        data = b""
        while time.monotonic() < deadline:
            chunk = process.stdout.read()
            if chunk:
                data += chunk
                if b"\n" in data:
                    return data.split(b"\n", 1)[0].decode().strip()
            if process.poll() is not None:
                break
            time.sleep(0.05)
        raise StepFailed(f"{what} did not start")

    def start(self, game_argv, game_env):
        display = self._read_line_from(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"], "Xvfb")
        self.env["DISPLAY"] = ":" + display
        bus = self._read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], "the session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_name("org.a11y.Bus")
        self.reader_output = open(os.path.join(self.home, "reader-output.out"), "w")
        self.reader = self._spawn([SYSTEM_PYTHON, self.launcher], stdout=self.reader_output,
                                  stderr=subprocess.STDOUT)
        self.wait_for_speech(lambda s: True, "Orca's first words", timeout=30)
        # What is said from here on, the window's first words included, is the game's.
        self.mark()
        self.game_stdout = open(os.path.join(self.home, "game.out"), "w")
        self.game = self._spawn(game_argv, extra_env=game_env, stdout=self.game_stdout,
                                stderr=subprocess.STDOUT)
        self.focus_game_window()

    def focus_game_window(self):
        """Gives the game's window the keyboard focus: with no window manager nothing does
        when it opens or when a dialog over it closes; a player's desktop does."""
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(self.game.pid), "--name", "^Fernquill$", "windowfocus", "--sync"],
                       env=self.env, check=True, timeout=30, stdout=subprocess.DEVNULL)

    def _wait_for_name(self, name, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:" + name], env=self.env, capture_output=True, text=True, timeout=5)
            if "boolean true" in out.stdout:
                return
            time.sleep(0.1)
        raise StepFailed(f"{name} did not appear on the session bus")

    # -- speech ----------------------------------------------------------------------------

    def _all_speech(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return utterances(f.read())
        except FileNotFoundError:
            return []

    def spoken_since_mark(self):
        return self._all_speech()[self.read_lines:]

    def mark(self):
        self.read_lines = len(self._all_speech())

    def wait_for_speech(self, accept, what, timeout=10):
        """Waits until an utterance since the last mark satisfies accept; returns all those
        spoken since the mark once speech has settled."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            spoken = self.spoken_since_mark()
            if any(accept(s) for s in spoken):
                return self.settle()
            time.sleep(0.1)
        raise StepFailed(f"never heard {what}; heard: {self.spoken_since_mark()!r}")

    def settle(self, quiet=0.8, timeout=8):
        """Waits until nothing new has been spoken for quiet seconds; returns what was spoken
        since the last mark."""
        deadline = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            spoken = self.spoken_since_mark()
            if len(spoken) != count:
                count, since = len(spoken), time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
            time.sleep(0.1)
        return self.spoken_since_mark()

    # -- keys ------------------------------------------------------------------------------

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=self.env, check=True,
                       timeout=10)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True,
                       timeout=20)

    # -- the accessibility tree -----------------------------------------------------------

    def tree(self):
        """What the game's accessibility tree says now (see atspi_probe.py)."""
        out = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_probe.py"),
                              str(self.game.pid)], env=self.env, capture_output=True,
                             text=True, timeout=30)
        try:
            return json.loads(out.stdout.strip().splitlines()[-1])
        except (IndexError, ValueError):
            return {"error": out.stderr.strip()[-500:]}

    def wait_for_tree(self, accept, what, timeout=20):
        """Waits until accept(tree) holds; returns that tree."""
        deadline = time.monotonic() + timeout
        tree = {}
        while time.monotonic() < deadline:
            tree = self.tree()
            if "error" not in tree and accept(tree):
                return tree
            time.sleep(0.2)
        raise StepFailed(f"the accessibility tree never showed {what}; it shows {tree!r}")

    # -- busy cores ------------------------------------------------------------------------

    def start_busy(self, count):
        """Starts count processes that keep a core busy each; returns them."""
        return [self._spawn(["sh", "-c", "while :; do :; done"]) for _ in range(count)]

    def stop(self, processes):
        for process in processes:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=5)

    # -- end -------------------------------------------------------------------------------

    def _marked_pids(self):
        pids = []
        needle = ("FERNQUILL_ORCA_SESSION=" + self.marker).encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if needle in f.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                continue
        return pids

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for process in self.processes:
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        # Those the buses and Orca started on their own, and any that ignored the request.
        for attempt in range(2):
            for pid in self._marked_pids():
                try:
                    os.kill(pid, signal.SIGTERM if attempt == 0 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.5)
        for process in self.processes:
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        left = self._marked_pids()
        if not self.keep_home:
            shutil.rmtree(self.home, ignore_errors=True)
        return left
