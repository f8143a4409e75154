#!/usr/bin/env python3
"""The real game started at each scale factor desktops set, in an X server of the test's own
(Xvfb, no window manager): at every factor it keeps running and its first screen is drawn, not
left blank. Takes the game executable as its one argument.

Everything it starts (the X server, each game) it ends itself, by process id.
"""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

FACTORS = ["1", "1.25", "1.5", "1.75", "2", "2.5", "3", "4"]
DEADLINE = 60.0  # seconds to wait for anything; a sanitized build starts slowly
# A drawn login screen (its night backdrop, logo, texts and fields) has thousands of colours; a
# window nothing was drawn in has one.
DRAWN_COLOURS = 64


def start_x_server(workdir):
    """Starts Xvfb on a free display; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=workdir)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def game_window(env, pid):
    """The id of the game's visible top-level window, or None while it has none."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=env, capture_output=True, text=True)
    ids = found.stdout.split()
    return ids[-1] if ids else None


def colours_in(env, window):
    """How many colours the window shows (counted up to DRAWN_COLOURS); 0 when it can't be read."""
    shot = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True)
    data = shot.stdout
    if shot.returncode != 0 or len(data) < 100:
        return 0
    fields = struct.unpack(">25I", data[:100])
    header_size, height = fields[0], fields[5]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        return 0
    start = header_size + 12 * ncolors
    seen = set()
    for row in range(0, height, 3):
        line = data[start + row * bytes_per_line:start + (row + 1) * bytes_per_line]
        for x in range(0, len(line) - 3, 12):
            seen.add(line[x:x + 3])
            if len(seen) >= DRAWN_COLOURS:
                return len(seen)
    return len(seen)


def play_at(factor, game, env):
    """Starts the game at factor and returns what went wrong, or None."""
    env = dict(env, QT_SCALE_FACTOR=factor)
    process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        deadline = time.monotonic() + DEADLINE
        window = None
        colours = 0
        while time.monotonic() < deadline:
            if process.poll() is not None:
                return "ended with status %d before its first screen showed:\n%s" % (
                    process.returncode, process.stderr.read())
            window = window or game_window(env, process.pid)
            if window:
                colours = colours_in(env, window)
                if colours >= DRAWN_COLOURS:
                    break
            time.sleep(0.1)
        else:
            return "no drawn window after %d s (window %s, %d colours)" % (DEADLINE, window,
                                                                            colours)
        # Drawn; it keeps running past its first frames.
        time.sleep(0.5)
        if process.poll() is not None:
            return "ended with status %d after its first screen showed" % process.returncode
        process.send_signal(signal.SIGTERM)
        status = process.wait(timeout=DEADLINE)
        if status != 0:
            return "ended with status %d when asked to end" % status
        return None
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    game = sys.argv[1]
    with tempfile.TemporaryDirectory() as workdir:
        runtime = os.path.join(workdir, "runtime")
        os.mkdir(runtime, 0o700)
        server, display = start_x_server(workdir)
        try:
            env = {key: value for key, value in os.environ.items()
                   if key.startswith(("ASAN_", "LSAN_", "UBSAN_", "PATH", "LANG", "LC_"))}
            env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=workdir,
                       XDG_RUNTIME_DIR=runtime)
            failures = []
            for factor in FACTORS:
                problem = play_at(factor, game, env)
                print("scale %s: %s" % (factor, problem or "drawn and running"), flush=True)
                if problem:
                    failures.append(factor)
        finally:
            server.terminate()
            server.wait()
    if failures:
        sys.exit("failed at scale factors " + ", ".join(failures))


if __name__ == "__main__":
    main()
