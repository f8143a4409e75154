"""What Orca said, read from its debug log.

Orca writes each utterance as a line "<time> - SPEECH OUTPUT: '<words>'" followed by the voice
it used ("{'established': False}", " voice=system", an ACSS in brackets or nothing). Words with
a line break in them continue on the next lines, indented by the width of the time stamp, and
the closing quote comes on the last of them. Some utterances are logged as a list of pieces
("SPEECH OUTPUT: ['Happiness', '30 out of 100']"); they are read as the pieces joined by
spaces. Lines that are no speech are skipped.
"""

import ast
import re

START = re.compile(r"SPEECH OUTPUT: (.*)$")
# The end of an utterance: its closing quote, then the voice, if any.
QUOTED = re.compile(r"^'(.*)'\s*(?:voice=\S*\s*)?(?:\{.*\}|\[.*\]|ACSS.*|voice=\S*)?\s*$",
                    re.DOTALL)
# A continuation line: the time stamp's width of spaces (debug.println indents by 18).
CONTINUED = re.compile(r"^ {18}(.*)$")


def _parse_list(body):
    """The pieces of a list-form utterance, joined; None when body is no complete list."""
    if not body.startswith("["):
        return None
    depth, quote, escaped = 0, None, False
    for i, c in enumerate(body):
        if quote:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == quote:
                quote = None
        elif c in "'\"":
            quote = c
        elif c == "[":
            depth += 1
        elif c == "]":
            depth -= 1
            if depth == 0:
                try:
                    pieces = ast.literal_eval(body[:i + 1])
                except (ValueError, SyntaxError):
                    return None
                words = [str(p).strip() for p in pieces if isinstance(p, str) and p.strip()]
                return " ".join(words)
    return None


def _parse_quoted(body):
    match = QUOTED.match(body)
    return match.group(1) if match else None


def utterances(text):
    """Every utterance in the debug log text, in the order spoken."""
    lines = text.splitlines()
    said = []
    i = 0
    while i < len(lines):
        start = START.search(lines[i])
        i += 1
        if not start:
            continue
        body = start.group(1)
        # Gather continuation lines until the utterance parses.
        parsed = _parse_list(body) if body.startswith("[") else _parse_quoted(body)
        j = i
        while parsed is None and j < len(lines):
            more = CONTINUED.match(lines[j])
            if not more or START.search(lines[j]):
                break
            body += " " + more.group(1).strip()
            j += 1
            parsed = _parse_list(body) if body.startswith("[") else _parse_quoted(body)
        if parsed is None:
            # An utterance whose end never came: its words up to the end of its first line.
            parsed = start.group(1).strip("'[]")
        else:
            i = j
        said.append(" ".join(parsed.split()))
    return said
