"""Plays the real game binary through a pseudo-terminal and times each screen.

The terminal (tests/support/pty_driver.py, the one pseudo-terminal driver of the Python
checks) passes output through untouched and does not echo, so what arrives is byte for byte
what the game wrote. The screens' texts come from the game's own (tests/texts/screen_texts.py),
the terminal's control sequences from tests/support/terminal_protocol.py.
"""

import os
import re
import sys
import time

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests")
sys.path[:0] = [os.path.join(TESTS, "support"), os.path.join(TESTS, "texts")]

import pty_driver  # noqa: E402
from screen_texts import OUTCOMES, TEXT, utf8_of  # noqa: E402
from terminal_protocol import ALT_SCREEN_ENTER, ALT_SCREEN_LEAVE, CLEAR_SCREEN as CLEAR  # noqa: E402
# The title's last row, of the full title or of the compact one (a window below the full board).
TITLE_ENDS = tuple(utf8_of(TEXT[t].splitlines(keepends=True)[-1])
                   for t in ("title", "compactTitle"))


def bare(text):
    """Text with the blanks at the start of each line dropped: the full board's tabs and the
    compact layout's margins alike, so one pattern finds a text in either layout."""
    return re.sub(rb"(^|\n)[\t ]+", rb"\1", text)


WAGER_PROMPT = utf8_of(TEXT["wagerPrompt"])
REJECTED = utf8_of(TEXT["invalidWager"] + TEXT["wagerPrompt"])
HOLD_PROMPT = utf8_of(TEXT["holdPrompt"])
INPUT_ENDED = utf8_of(TEXT["inputEnded"])
OUTCOME_LINES = [utf8_of(o.line) for o in OUTCOMES]
FAREWELL = utf8_of(TEXT["farewell"])


class GameOver(Exception):
    """The chips ran out, so the session cannot go on as scripted."""


# With --coach a game ends with the practice tally after its outcome line and verdict (on the
# first coached hand, with the line that explains "next deal" in the tally's place).
COACH_TALLY = re.compile(rb"coach: (\d+ of \d+ hands? as advised|\"next deal )[^\n]*$")


def settled(out):
    """True when out ends with an outcome line, the last thing a game prints, or with the
    coach's tally after one."""
    out = bare(out)
    if any(out.endswith(bare(line)) for line in OUTCOME_LINES):
        return True
    coached = COACH_TALLY.search(out) is not None
    return any(bare(line) in out for line in OUTCOME_LINES) and coached


def start(argv, timeout=10.0, size=(50, 132)):
    """The game under a pseudo-terminal (rows, columns) that passes its output through
    untouched; the figures are for the UTF-8 screens."""
    return pty_driver.PtySession(argv, env={"LC_ALL": "C.UTF-8"}, raw=True, timeout=timeout,
                                 size=size)


def read_until(game, done, since):
    """Reads until done(output since `since`) holds; returns the time it did. GameOver when
    the chips ran out first."""
    def finished(out):
        if done(out):
            return True
        if bare(FAREWELL) in bare(out):
            raise GameOver()
        return False
    return game.read_until(finished, since)


def title(game):
    """Seconds from the exec to the complete title screen."""
    return read_until(game, lambda out: out.endswith(TITLE_ENDS), 0) - game.started


def send(game, keys, done):
    """Sends keys; seconds until the output since then satisfies done."""
    since = len(game.output)
    sent = time.perf_counter()
    game.send(keys)
    return read_until(game, done, since) - sent


def finish(game):
    """Ends standard input at a prompt, which ends the game; returns its exit status."""
    game.send(b"\x04")
    status = game.wait_exit()
    game.close()
    return os.waitstatus_to_exitcode(status)


def play(argv, holds, size=(50, 132)):
    """Plays one game of wager 5 per hold word (the first after a rejected wager of 11), in a
    window of size (rows, columns): 80 x 24 shows the compact board.

    At most nine games: with 50 chips, nine stakes of 5 can never end the run.

    Result: {"startup": s, "keys": {step: [seconds, ...]}, "rss_kib": n, "output": bytes,
    "status": exit status}.
    """
    g = start(argv, size=size)
    keys = {"title key": [], "rejected wager": [], "wager": [], "hold": [], "next game key": []}
    result = {"startup": title(g), "keys": keys}
    keys["title key"].append(send(g, b" ", lambda out: bare(out).endswith(bare(WAGER_PROMPT))))
    try:
        for game, hold in enumerate(holds[:9]):
            if game == 0:
                keys["rejected wager"].append(send(g, b"11\n", lambda out: bare(out).endswith(bare(REJECTED))))
            keys["wager"].append(send(g, b"5\n", lambda out: bare(out).endswith(bare(HOLD_PROMPT))))
            keys["hold"].append(send(g, hold + b"\n", settled))
            keys["next game key"].append(send(g, b" ", lambda out: bare(out).endswith(bare(WAGER_PROMPT))))
    except GameOver:
        pass  # fewer games than asked; what was timed still counts
    result["rss_kib"] = g.peak_rss_kib()
    result["status"] = finish(g)
    result["output"] = bytes(g.output)
    return result


def startup_times(argv, runs):
    """Seconds from exec to the complete title screen, for `runs` fresh starts."""
    times = []
    for _ in range(runs):
        g = start(argv)
        times.append(title(g))
        g.close()
    return times
