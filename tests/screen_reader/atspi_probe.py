"""Reads the game's accessibility tree the way a screen reader does, over AT-SPI: run with the
system's Python (it has pyatspi) in the test session's environment.

Usage: atspi_probe.py <game pid>. Prints one line of JSON: the game window's accessible name
("window"), the role and name of the object that has the keyboard focus ("focus"), and the
text of every progress bar showing ("meters"), or {"error": ...} when the game is not in the
tree yet.
"""

import json
import sys

import pyatspi


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        state = node.getState()
        role = node.getRole()
    except Exception:
        return
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    if state.contains(pyatspi.STATE_FOCUSED) and out.get("focus") is None:
        out["focus"] = {"role": node.getRoleName(), "name": node.name}
    if role == pyatspi.ROLE_PROGRESS_BAR:
        try:
            text = node.queryText().getText(0, -1)
        except NotImplementedError:
            text = ""
        out["meters"].append({"name": node.name, "text": text})
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), out, depth + 1)


def main():
    app = find_app(int(sys.argv[1]))
    if app is None or app.childCount == 0:
        print(json.dumps({"error": "the game is not in the accessibility tree"}))
        return 0
    out = {"window": None, "focus": None, "meters": []}
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is None or not frame.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out["window"] = frame.name
        walk(frame, out)
    print(json.dumps(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
