"""Plays the real game binary through a pseudo-terminal and times each screen.

The terminal is set to pass output through untouched (no newline translation) and not to
echo, so what arrives on the master side is byte for byte what the game wrote.
"""

import os
import pty
import select
import termios
import time

CLEAR = b"\x1b[H\x1b[2J"
ALT_SCREEN_ENTER = b"\x1b[?1049h"
ALT_SCREEN_LEAVE = b"\x1b[?1049l"
TITLE_END = b"_" * 90 + b"|\n"
WAGER_PROMPT = b"\nplace your wager(1-10)"
REJECTED = b"\n\t\tEnter a valid number" + WAGER_PROMPT
HOLD_PROMPT = b"\n\t\tenter the cards you want to hold: "
OUTCOMES = [
    m.encode()
    for m in (
        "You got ROYAL STRAIGHT FLUSH",
        "You got STRAIGHT FLUSH",
        "You got 4 OF A KIND",
        "You got FULL HOUSE",
        "its a flush",
        "You got STRAIGHT",
        "You got 3 OF A KIND",
        "You got 2 PAIRS",
        "You got A PAIR",
        "You got lower than JACKS, better try again",
    )
]


class GameOver(Exception):
    """The chips ran out, so the session cannot go on as scripted."""


def settled(out):
    """True when out ends with an outcome line, the last thing a game prints."""
    return any(out.endswith(b"\n\t" + m) for m in OUTCOMES)


class Session:
    """One run of the game under a pseudo-terminal."""

    def __init__(self, argv, timeout=10.0):
        self.timeout = timeout
        self.output = bytearray()
        # The child reports the moment it calls exec over a pipe that exec closes, so the
        # start-up time is the game's own and not the cost of forking this interpreter.
        # perf_counter is the monotonic clock, the same in both processes.
        exec_r, exec_w = os.pipe()
        pid, fd = pty.fork()
        if pid == 0:
            os.close(exec_r)
            modes = termios.tcgetattr(0)
            modes[1] &= ~termios.OPOST
            modes[3] &= ~termios.ECHO
            termios.tcsetattr(0, termios.TCSANOW, modes)
            os.environ["LC_ALL"] = "C.UTF-8"  # the figures are for the UTF-8 screens
            try:
                os.write(exec_w, repr(time.perf_counter()).encode())
                os.execv(argv[0], argv)
            finally:
                os._exit(127)
        os.close(exec_w)
        reported = b""
        while True:
            part = os.read(exec_r, 64)
            if not part:
                break
            reported += part
        os.close(exec_r)
        self.started = float(reported)
        self.pid, self.fd = pid, fd

    def _read_until(self, done, since):
        """Reads until done(output since `since`) holds; returns the time it did."""
        deadline = time.perf_counter() + self.timeout
        while True:
            part = bytes(self.output[since:])
            if done(part):
                return time.perf_counter()
            if b"GAME OVER" in part:
                raise GameOver()
            left = deadline - time.perf_counter()
            if left <= 0:
                raise TimeoutError("no complete screen; last bytes: %r" % part[-120:])
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    raise EOFError("the game ended; last bytes: %r" % part[-120:])
                self.output += chunk

    def title(self):
        """Seconds from the exec to the complete title screen."""
        return self._read_until(lambda out: out.endswith(TITLE_END), 0) - self.started

    def send(self, keys, done):
        """Sends keys; seconds until the output since then satisfies done."""
        since = len(self.output)
        sent = time.perf_counter()
        os.write(self.fd, keys)
        return self._read_until(done, since) - sent

    def peak_rss_kib(self):
        """The game's resident-set high-water mark, from /proc (its own memory only)."""
        with open("/proc/%d/status" % self.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return None

    def finish(self):
        """Ends standard input at a prompt, which ends the game; returns its exit status."""
        os.write(self.fd, b"\x04")
        deadline = time.perf_counter() + self.timeout
        while time.perf_counter() < deadline:
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                try:
                    if not os.read(self.fd, 65536):
                        break
                except OSError:
                    break
        _, status = os.waitpid(self.pid, 0)
        os.close(self.fd)
        return os.waitstatus_to_exitcode(status)


def play(argv, holds):
    """Plays one game of wager 5 per hold word (the first after a rejected wager of 11).

    At most nine games: with 50 chips, nine stakes of 5 can never end the run.

    Result: {"startup": s, "keys": {step: [seconds, ...]}, "rss_kib": n, "output": bytes,
    "status": exit status}.
    """
    s = Session(argv)
    keys = {"title key": [], "rejected wager": [], "wager": [], "hold": [], "next game key": []}
    result = {"startup": s.title(), "keys": keys}
    keys["title key"].append(s.send(b" ", lambda out: out.endswith(WAGER_PROMPT)))
    try:
        for game, hold in enumerate(holds[:9]):
            if game == 0:
                keys["rejected wager"].append(s.send(b"11\n", lambda out: out.endswith(REJECTED)))
            keys["wager"].append(s.send(b"5\n", lambda out: out.endswith(HOLD_PROMPT)))
            keys["hold"].append(s.send(hold + b"\n", settled))
            keys["next game key"].append(s.send(b" ", lambda out: out.endswith(WAGER_PROMPT)))
    except GameOver:
        pass  # fewer games than asked; what was timed still counts
    result["rss_kib"] = s.peak_rss_kib()
    result["status"] = s.finish()
    result["output"] = bytes(s.output)
    return result


def startup_times(argv, runs):
    """Seconds from exec to the complete title screen, for `runs` fresh starts."""
    times = []
    for _ in range(runs):
        s = Session(argv)
        times.append(s.title())
        os.kill(s.pid, 9)
        os.waitpid(s.pid, 0)
        os.close(s.fd)
    return times
