#!/usr/bin/env python3
"""Smoke test of an installed kavrel-poker, run under a pseudo-terminal.

Usage: smoke_test.py [BINARY]   (default /usr/games/kavrel-poker)

Plays one game (title key, wager, hold everything, key for the next game), ends the input
with Ctrl-D at the next wager prompt and expects exit status 0; then checks that Ctrl-C at
the title screen kills the game by SIGINT and leaves the terminal in canonical echo mode.
"""

import os
import pty
import select
import signal
import sys
import termios
import time

TIMEOUT = 10.0  # seconds to wait for any one expected output

OUTCOMES = [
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
]


class Failure(Exception):
    pass


class Game:
    """The game running on the slave side of a pty, with its output collected as text."""

    def __init__(self, binary):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                # The screens are checked as UTF-8, whatever the caller's locale.
                os.environ["LC_ALL"] = "C.UTF-8"
                os.execv(binary, [binary])
            finally:
                os._exit(127)
        # Wide enough for the board, so nothing wraps.
        termios.tcsetwinsize(self.fd, (40, 120))
        self.output = ""
        self.status = None

    def read_until(self, text):
        """Collects output until `text` appears after the last match; returns what came."""
        start = len(self.output)
        deadline = time.monotonic() + TIMEOUT
        while text not in self.output[start:]:
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not self._read_some(remaining):
                raise Failure(f"never saw {text!r}; last output: {self.output[-300:]!r}")
        return self.output[start:]

    def _read_some(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # EIO: the slave side is closed
            return False
        if not data:
            return False
        self.output += data.decode("utf-8", errors="replace")
        return True

    def wait_for_key_mode(self, wanted):
        """Waits until the terminal's canonical mode is on (True) or off (False)."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            canonical = bool(termios.tcgetattr(self.fd)[3] & termios.ICANON)
            if canonical == wanted:
                # What was written before the switch is in the pty already: take it all.
                while self._read_some(0):
                    pass
                return
            self._read_some(0.01)  # keep the pty drained so the game never blocks on output
        raise Failure("the terminal never went " + ("canonical" if wanted else "to key mode"))

    def send(self, data):
        os.write(self.fd, data)

    def wait_exit(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self._read_some(0.05)  # keep the pty drained
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
                while self._read_some(0.05):
                    pass
                return status
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        raise Failure("the game did not end")

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            except ProcessLookupError:
                pass
        os.close(self.fd)


def check(condition, message):
    if not condition:
        raise Failure(message)


def play_one_game_then_end_input(binary):
    game = Game(binary)
    try:
        title = game.read_until("Continue")
        check("Kavrel" in title and "Press any key to" in title, "no title screen")
        game.wait_for_key_mode(False)
        game.send(b"k")

        board = game.read_until("place your wager(1-10)")
        for text in ("Welcome to Kavrel Poker", "Your Chips :  50", "Wager: 0", "╔═════╗",
                     "║░░░░░║", "ROYAL FLUSH........... |  250"):
            check(text in board, f"first board lacks {text!r}")
        game.send(b"5\n")

        board = game.read_until("enter the cards you want to hold: ")
        check("Your Chips :  45" in board and "Wager: 5" in board,
              "the board after the wager does not show 45 chips and a wager of 5")
        check("░" not in board, "the cards are not face up after the wager")
        game.send(b"12345\n")

        # Holding every card settles at once; the game then waits for a key.
        game.wait_for_key_mode(False)
        settled = game.output
        outcome = [o for o in OUTCOMES if o in settled[settled.rfind("hold: "):]]
        check(outcome, "no outcome line after the draw")
        game.send(b" ")

        game.read_until("place your wager(1-10)")
        game.wait_for_key_mode(True)
        game.send(b"\x04")  # Ctrl-D: end of input
        status = game.wait_exit()
        check(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0,
              f"end of input gave wait status {status}, not exit status 0")
        check(game.output.endswith("place your wager(1-10)\r\n\x1b[?1049l"),
              "end of input did not print a newline and leave the alternate screen: "
              f"{game.output[-60:]!r}")
        print(f"ok: one game ({outcome[-1]}), then end of input, exit status 0")
    finally:
        game.close()


def interrupt_at_title(binary):
    game = Game(binary)
    try:
        game.read_until("Continue")
        game.wait_for_key_mode(False)
        game.send(b"\x03")  # Ctrl-C
        status = game.wait_exit()
        check(os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT,
              f"Ctrl-C gave wait status {status}, not death by SIGINT")
        lflag = termios.tcgetattr(game.fd)[3]
        check(lflag & termios.ICANON and lflag & termios.ECHO,
              "the terminal was left without canonical mode and echo")
        print("ok: Ctrl-C at the title screen, killed by SIGINT, terminal restored")
    finally:
        game.close()


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "/usr/games/kavrel-poker"
    if not os.access(binary, os.X_OK):
        print(f"FAIL: {binary} is not an executable", file=sys.stderr)
        return 1
    try:
        play_one_game_then_end_input(binary)
        interrupt_at_title(binary)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
