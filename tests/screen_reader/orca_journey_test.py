#!/usr/bin/env python3
"""A blind player's whole game, heard through the real Orca screen reader.

Starts Orca, speech-dispatcher (on a null audio output) and the game in a private session (see
orca_session.py), plays with the keyboard only: login, the pet screen, tasks completed until
the top hat is affordable, back, the shop, the purchase, back, the FAQ and back. After each key
it waits for what Orca says and checks it: which screen, Patches' mood, the coins, the
happiness number, the task and reward of the focused button, what a press earned, that the
purchase worked. The typed password is never spoken and never in Orca's log.

Usage: orca_journey_test.py <game executable>. Exits 0 when every step was heard; otherwise
prints the failing step and the whole transcript and exits 1. Ends every process it started.
"""

import re
import sys
import time

from orca_session import OrcaSession, StepFailed

PASSWORD = "Quill9pass"
# The whole run stays well inside the test's own time limit, so the session is always closed
# by this script rather than by a kill.
RUN_SECONDS = 200


class Journey:
    def __init__(self, session):
        self.session = session
        self.transcript = []
        self.deadline = time.monotonic() + RUN_SECONDS

    def step(self, what, keys, expect, timeout=15):
        """Presses keys (a list of xdotool key names; "Insert+X" holds Orca's modifier) and
        waits until every pattern in expect is found in what Orca said since; returns that."""
        if time.monotonic() > self.deadline:
            raise StepFailed(f"out of time before: {what}")
        self.session.mark()
        for key in keys:
            if key.startswith("Insert+"):
                self.session.orca_key(key[len("Insert+"):])
            else:
                self.session.key(key)
        patterns = [re.compile(p) for p in expect]

        def heard_all(_):
            said = " | ".join(self.session.spoken_since_mark())
            return all(p.search(said) for p in patterns)

        try:
            spoken = self.session.wait_for_speech(heard_all, what, timeout=timeout)
        finally:
            self.transcript.append((what, self.session.spoken_since_mark()))
        return " | ".join(spoken)

    def pet_screen(self, what, keys, coins, happiness):
        return self.step(what, keys, [
            r"Patches\. Patches is a \w+ fox",
            rf"Coins: {coins}\.",
            rf"Happiness: {happiness} out of 100\.",
        ])

    def play(self):
        s = self.session
        self.step("launch: the e-mail field has the focus", [], [r"Email Address text"])
        self.step("Tab to the password field", ["Tab"], [r"Password password text"])
        s.type_text(PASSWORD)
        self.step("Tab to the sign-up button", ["Tab"], [r"Don't have an account\? push button"])
        self.step("Tab to Login", ["Tab"], [r"Login push button"])
        said = self.pet_screen("Login opens the pet screen", ["Return"], 0, 30)
        if not re.search(r"Patches is a sad fox", said):
            raise StepFailed("the first pet screen is not sad: " + said)
        self.step("where am I: the pet screen", ["Insert+KP_Enter"], [r"Patches - Fernquill"])

        said = self.step("Tasks opens the task screen on its first Complete", ["Return"],
                         [r"Complete push button", r", \d+ coins"])
        coins = 0
        presses = 0
        while coins < 150:
            presses += 1
            said = self.step(f"Complete, press {presses}", ["Return"],
                             [r"\+\d+ coins\. New task: [^|]+, \d+ coins"])
            coins += int(re.search(r"\+(\d+) coins\. New task", said).group(1))
            if presses > 20:
                raise StepFailed("twenty tasks did not pay 150 coins")
        happiness = min(100, 30 + coins)
        self.step("Refresh is answered with the new task", ["Tab", "Return"],
                  [r"New task: [^|]+, \d+ coins"])
        self.step("where am I: the task screen", ["Insert+KP_Enter"], [r"Tasks - Fernquill"])

        self.pet_screen("Escape goes back to a fresh pet screen", ["Escape"], coins, happiness)
        self.step("Tab to Shop", ["Tab"], [r"Shop push button"])
        self.step("Shop opens on the top hat", ["Return"],
                  [r"Top Hat - Cost: 150pts push button", rf"Coins: {coins}\b"])
        self.step("where am I: the shop", ["Insert+KP_Enter"], [r"Shop - Fernquill"])
        self.step("the top hat is bought and worn", ["Return"], [
            r"Top Hat bought for 150 coins\. Patches is wearing it\.",
            rf"Coins: {coins - 150}\b",
        ])
        said = self.pet_screen("Escape goes back to the pet screen", ["Escape"], coins - 150,
                               happiness)
        self.step("Shift+Tab to the FAQ button", ["shift+Tab"], [r"FAQ push button"])
        self.step("the FAQ opens on its back button", ["Return"], [r"Back push button"])
        self.step("where am I: the FAQ", ["Insert+KP_Enter"], [r"FAQ - Fernquill"])
        self.pet_screen("Escape closes the FAQ", ["Escape"], coins - 150, happiness)

    def check_password_unheard(self):
        spoken = " ".join(self.session._all_speech())
        if PASSWORD in spoken or PASSWORD.lower() in spoken.lower():
            raise StepFailed("the password was spoken")
        with open(self.session.log_path, errors="replace") as f:
            if PASSWORD in f.read():
                raise StepFailed("the password is in Orca's log")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = OrcaSession()
    journey = Journey(session)
    failure = None
    try:
        session.start([sys.argv[1]], {"QT_QPA_PLATFORM": "xcb",
                                      "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        journey.play()
        journey.check_password_unheard()
    except (StepFailed, OSError) as error:
        failure = error
    finally:
        left = session.close()
    for what, spoken in journey.transcript:
        print(f"{what}:\n    " + "\n    ".join(spoken or ["(nothing)"]))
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
