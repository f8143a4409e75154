#!/usr/bin/env python3
"""A blind player's whole game, heard through the real Orca screen reader, on a busy machine.

Starts Orca, speech-dispatcher (on a null audio output) and the game in a private session (see
orca_session.py) and plays with the keyboard only: the sign-up screen and back, login, the pet
screen, the tasks, a quick run of Completes about a second apart while every core is kept busy,
more tasks until the top hat is affordable, the shop and the purchase, the FAQ read with Tab,
back. After each key it waits for what Orca says and checks it: each screen's name, heard once
on arrival before its first control; Patches' mood, the coins and the happiness; each task's
reward on its button; every reward of the quick run, with its numbers; the purchase; the FAQ's
questions and answers in order; About, read once. Where a player would ask Orca where they are, the test reads
the accessibility tree instead (the window's name, the happiness meter's text): no key meant
for Orca is ever pressed, so none can reach the game. The typed password is never spoken and
never in Orca's log.

A process named `orca` started before the session (as a player's own screen reader would be)
must still be running after it, and the session's Orca must not be one that a search for
processes named `orca` finds.

Usage: orca_journey_test.py <game executable>. Exits 0 when every step was heard; otherwise
prints the failing step and the whole transcript and exits 1. Ends every process it started,
by its id.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from orca_session import READER_NAME, OrcaSession, StepFailed

PASSWORD = "Quill9pass"
# The whole run stays well inside the test's own time limit, so the session is always closed
# by this script rather than by a kill.
RUN_SECONDS = 240
QUICK_PRESSES = 10
PRESS_GAP = 1.0  # seconds between the quick run's presses
# A paid task's note: "+14 coins. New task: ..." or "+14 coins, +14 happiness. New task: ...".
REWARD = re.compile(r"\+(\d+) coins[.,]")
ABOUT = r"Look after Patches the fox: finish your tasks, earn coins and dress him up\."
FAQ_IN_ORDER = [
    r"How does this app work\?",
    r"This app works by allowing you to complete selfcare tasks",
    r"Who are we\?",
    r"Our names are: Wren Ashdown, Tobias Fell, Mira Quillon",
    r"Course: GAME 1010",
]


class Journey:
    def __init__(self, session):
        self.session = session
        self.transcript = []
        self.deadline = time.monotonic() + RUN_SECONDS
        self.quick_heard = 0

    def step(self, what, keys, expect, timeout=20, arrival=None):
        """Presses keys (xdotool key names) and waits until every pattern in expect is found
        in what Orca said since; returns that. arrival: (screen name, pattern of the first
        control): the name must be heard once, before the control. With no keys, what was
        said since the last step counts (the game's first words, for the first)."""
        if time.monotonic() > self.deadline:
            raise StepFailed(f"out of time before: {what}")
        if keys:
            self.session.mark()
        for key in keys:
            self.session.key(key)
        patterns = [re.compile(p) for p in expect]
        if arrival:
            patterns.append(re.compile(arrival[1]))

        def heard_all(_):
            said = " | ".join(self.session.spoken_since_mark())
            return all(p.search(said) for p in patterns)

        try:
            spoken = self.session.wait_for_speech(heard_all, what, timeout=timeout)
        finally:
            self.transcript.append((what, self.session.spoken_since_mark()))
        said = " | ".join(spoken)
        if arrival:
            name, control = arrival
            before = said[:re.search(control, said).start()]
            count = len(re.findall(rf"(?<![\w-]){re.escape(name)}(?![\w-])", before))
            if count != 1:
                raise StepFailed(f"{what}: the screen's name {name!r} was heard {count} times "
                                 f"before its first control: {said}")
        return said

    def window(self, what, name):
        """The window's accessible name says which screen shows (a player's "where am I")."""
        self.session.wait_for_tree(lambda t: t.get("window") == name + " - Fernquill",
                                   f"{what}: the window named {name}")

    def pet_screen(self, what, keys, coins, happiness, worn=None):
        """worn: the spoken name of the item Patches wears, which his arrival words say."""
        wearing = rf", wearing the {re.escape(worn)}" if worn else ""
        said = self.step(what, keys, [
            rf"Patches{wearing}\. Patches is a \w+ fox",
            rf"Coins: {coins}\.",
            rf"Happiness: {happiness} out of 100\.",
        ], arrival=("Patches", r"(Tasks|Shop|FAQ) push button"))
        self.window(what, "Patches")
        return said

    def quick_run(self):
        """Completes pressed about a second apart with every core busy; every reward must be
        heard with its numbers. Returns the coins they paid."""
        busy = self.session.start_busy(max(2, os.cpu_count() or 2))
        try:
            self.session.mark()
            for _ in range(QUICK_PRESSES):
                self.session.key("Return")
                time.sleep(PRESS_GAP)

            def rewards(spoken):
                return [s for s in spoken if REWARD.search(s)]

            what = f"{QUICK_PRESSES} Completes about a second apart on busy cores"
            try:
                self.session.wait_for_speech(
                    lambda _: len(rewards(self.session.spoken_since_mark())) >= QUICK_PRESSES,
                    what, timeout=90)
            except StepFailed:
                pass
            spoken = self.session.spoken_since_mark()
            self.transcript.append((what, spoken))
        finally:
            self.session.stop(busy)
        heard = rewards(spoken)
        self.quick_heard = len(heard)
        if len(heard) != QUICK_PRESSES:
            raise StepFailed(f"{what}: {len(heard)} of {QUICK_PRESSES} rewards heard")
        for note in heard:
            if not re.search(r"New task: [^|]+, \d+ coins", note):
                raise StepFailed(f"{what}: a reward without its new task: {note}")
        return sum(int(REWARD.search(note).group(1)) for note in heard)

    def play(self):
        s = self.session
        self.step("launch", [], [], arrival=("Login", r"Email Address text"))
        self.window("launch", "Login")
        self.step("Tab to the password field", ["Tab"], [r"Password password text"])
        self.step("Tab to the sign-up button", ["Tab"], [r"Don't have an account\? push button"])
        self.step("the sign-up screen", ["Return"], [],
                  arrival=("Sign up", r"Name text"))
        self.window("the sign-up screen", "Sign up")
        self.step("Escape goes back to login", ["Escape"], [],
                  arrival=("Login", r"Email Address text"))
        self.step("Tab to the password field again", ["Tab"], [r"Password password text"])
        s.type_text(PASSWORD)
        self.step("Tab to the sign-up button again", ["Tab"],
                  [r"Don't have an account\? push button"])
        self.step("Tab to Login", ["Tab"], [r"Login push button"])
        said = self.pet_screen("Login opens the pet screen", ["Return"], 0, 30)
        if not re.search(r"Patches is a sad fox", said):
            raise StepFailed("the first pet screen is not sad: " + said)
        s.wait_for_tree(lambda t: any(m["text"] == "Happiness: 30 out of 100"
                                      for m in t.get("meters", [])),
                        "the happiness meter's line with its name and value")

        self.step("Tasks opens the task screen on its first Complete", ["Return"],
                  [r", \d+ coins"], arrival=("Tasks", r"Complete push button"))
        self.window("the task screen", "Tasks")
        coins = self.quick_run()
        presses = 0
        while coins < 150:
            presses += 1
            said = self.step(f"Complete, press {presses}", ["Return"],
                             [r"\+\d+ coins[.,][^|]* New task: [^|]+, \d+ coins"])
            coins += int(REWARD.search(said).group(1))
            if presses > 20:
                raise StepFailed("twenty more tasks did not pay 150 coins")
        happiness = min(100, 30 + coins)
        self.step("Refresh is answered with the new task", ["Tab", "Return"],
                  [r"New task: [^|]+, \d+ coins"])

        self.pet_screen("Escape goes back to a fresh pet screen", ["Escape"], coins, happiness)
        self.step("Tab to Shop", ["Tab"], [r"Shop push button"])
        self.step("Shop opens on the top hat", ["Return"], [rf"Coins: {coins}\b"],
                  arrival=("Shop", r"Top Hat - Cost: 150pts push button"))
        self.window("the shop", "Shop")
        self.step("the top hat is bought and worn", ["Return"], [
            r"Top Hat bought for 150 coins\. Patches is wearing it\.",
            rf"Coins: {coins - 150}\b",
        ])
        self.pet_screen("Escape goes back to the pet screen", ["Escape"], coins - 150,
                        happiness, worn="top hat")
        self.step("Shift+Tab to the FAQ button", ["shift+Tab"], [r"FAQ push button"])
        self.step("the FAQ opens on its heading", ["Return"], [],
                  arrival=("FAQ", r"FAQs heading"))
        self.window("the FAQ", "FAQ")
        for number, text in enumerate(FAQ_IN_ORDER, 1):
            self.step(f"Tab reads the FAQ, part {number}", ["Tab"], [text])
        self.pet_screen("Escape closes the FAQ", ["Escape"], coins - 150, happiness,
                        worn="top hat")
        self.step("Alt+F opens the game's menu", ["alt+f"], [r"About Fernquill"])
        said = self.step("About is read once", ["a"], [ABOUT])
        if len(re.findall(ABOUT, said)) != 1:
            raise StepFailed("About was not read once: " + said)
        # Closing it returns to the game, as the tree shows.
        s.key("Return")
        s.wait_for_tree(lambda t: t.get("window") == "Patches - Fernquill", "About closed")
        s.focus_game_window()
        s.wait_for_tree(lambda t: t.get("window") == "Patches - Fernquill"
                        and (t.get("focus") or {}).get("role") == "push button",
                        "the pet screen's focus back after About")

    def check_password_unheard(self):
        spoken = " ".join(self.session._all_speech())
        if PASSWORD in spoken or PASSWORD.lower() in spoken.lower():
            raise StepFailed("the password was spoken")
        with open(self.session.log_path, errors="replace") as f:
            if PASSWORD in f.read():
                raise StepFailed("the password is in Orca's log")


def processes_named(name):
    """The ids of this user's processes called name. Only read: the test ends nothing it finds
    by name, only what it started, by the id it started it with."""
    out = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", name], capture_output=True,
                         text=True)
    return {int(p) for p in out.stdout.split()}


def start_other_orca(directory):
    """Starts a stand-in for a player's own Orca: a sleeping process called `orca`."""
    stand_in = os.path.join(directory, "orca")
    os.symlink(shutil.which("sleep") or "/bin/sleep", stand_in)
    return subprocess.Popen(["bash", "-c", f'exec -a orca "{stand_in}" 3600'],
                            start_new_session=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    stand_in_dir = tempfile.mkdtemp(prefix="fernquill-stand-in-")
    other = start_other_orca(stand_in_dir)
    # Set FERNQUILL_KEEP_READER_HOME=1 to keep the session's home (Orca's log) for a look.
    session = OrcaSession(keep_home=bool(os.environ.get("FERNQUILL_KEEP_READER_HOME")))
    journey = Journey(session)
    failure = None
    try:
        deadline = time.monotonic() + 10
        while other.pid not in processes_named("orca") and time.monotonic() < deadline:
            time.sleep(0.05)
        if other.pid not in processes_named("orca"):
            raise StepFailed("the stand-in for another Orca is not called orca")
        session.start([sys.argv[1]], {"QT_QPA_PLATFORM": "xcb",
                                      "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        if session.reader.pid in processes_named("orca"):
            raise StepFailed("the session's Orca is found by a search for processes named orca")
        if session.reader.pid not in processes_named(READER_NAME):
            raise StepFailed(f"the session's Orca is not called {READER_NAME}")
        journey.play()
        journey.check_password_unheard()
    except (StepFailed, OSError, subprocess.SubprocessError) as error:
        failure = error
    finally:
        left = session.close()
        survived = other.poll() is None
        if survived:
            other.terminate()
        other.wait(timeout=5)
        os.unlink(os.path.join(stand_in_dir, "orca"))
        os.rmdir(stand_in_dir)
    for what, spoken in journey.transcript:
        print(f"{what}:\n    " + "\n    ".join(spoken or ["(nothing)"]))
    print(f"quick run: {journey.quick_heard} of {QUICK_PRESSES} rewards heard")
    if session.keep_home:
        print(f"the session's home: {session.home}")
    if not survived:
        print("FAIL: the other process named orca did not survive the session")
        return 1
    if left:
        print(f"FAIL: processes left running: {left}")
        return 1
    if failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS: the whole journey was heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
