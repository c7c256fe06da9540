"""Counts the game's output system calls with strace and splits them into screens.

Every screen begins with the clear sequence (the first one with the switch to the alternate
screen before it), so a screen sent in one piece is exactly one write that starts with it and
holds no other. Any other output call (a second write for the
same screen, writev, a write of a stray byte) shows up as a write that is not a screen.
"""

import os
import re
import subprocess
import tempfile

import timed_game

# strace -xx prints every byte as \xNN; a string cut short by -s ends in "...".
CALL = re.compile(
    r'^\d+\s+(write|pwrite64|writev|pwritev|pwritev2|sendto|sendmsg)\((\d+),\s*(.*)\)\s+=\s+(-?\d+)'
)
DATA = re.compile(r'^"((?:\\x[0-9a-f]{2})*)"')


def ensure_strace():
    if subprocess.run(["which", "strace"], capture_output=True).returncode != 0:
        raise SystemExit("strace is needed for counting write calls: apt-get install strace")


def trace_session(game, holds, options=(), size=(50, 132)):
    """Plays the games under strace, the game started with options in a window of size (rows,
    columns); returns the list of (fd, syscall, bytes) output calls."""
    ensure_strace()
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "trace")
        strace = subprocess.run(["which", "strace"], capture_output=True, text=True).stdout.strip()
        argv = [strace, "-f", "-qq", "-o", log, "-xx", "-s", "1000000",
                "-e", "trace=write,pwrite64,writev,pwritev,pwritev2,sendto,sendmsg",
                "-e", "signal=none", os.path.abspath(game), *options]
        result = timed_game.play(argv, holds, size)
        calls = []
        with open(log) as f:
            for line in f:
                m = CALL.match(line)
                if not m:
                    continue
                name, fd, rest, ret = m.group(1), int(m.group(2)), m.group(3), int(m.group(4))
                d = DATA.match(rest)
                data = bytes.fromhex(d.group(1).replace("\\x", "")) if d else b""
                calls.append({"fd": fd, "call": name, "bytes": ret, "data": data})
    return calls, result


def screens_of(calls):
    """Splits output calls into screens. Result: dict with the figures and the offenders."""
    clear = timed_game.CLEAR
    screens = []  # (bytes, writes) per screen
    strays = []   # output calls that are not one whole screen
    for i, c in enumerate(calls):
        data = c["data"]
        if i == 0 and data.startswith(timed_game.ALT_SCREEN_ENTER):
            data = data[len(timed_game.ALT_SCREEN_ENTER):]
        last = i == len(calls) - 1
        if c["call"] == "write" and c["fd"] == 1 and data.startswith(clear) \
                and data.count(clear) == 1:
            screens.append(c["bytes"])
        elif c["call"] == "write" and c["fd"] == 1 and data.endswith(timed_game.INPUT_ENDED) \
                and clear not in data and i == len(calls) - 2:
            pass  # the line end written when standard input ends (after the coach's session
            # line, with --coach); the run is over, no screen
        elif c["call"] == "write" and c["fd"] == 1 \
                and data.startswith(timed_game.ALT_SCREEN_LEAVE) and clear not in data and last:
            pass  # back to the normal screen at the exit (with --coach, the screen kept on it)
        else:
            strays.append(c)
    return {"screens": screens, "strays": strays}
