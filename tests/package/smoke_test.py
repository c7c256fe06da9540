#!/usr/bin/env python3
"""Smoke test of an installed kavrel-poker, run under a pseudo-terminal.

Usage: smoke_test.py [BINARY]   (default /usr/games/kavrel-poker)

Plays one game (title key, wager, hold everything, key for the next game), ends the input
with Ctrl-D at the next wager prompt and expects exit status 0; then checks that Ctrl-C at
the title screen kills the game by SIGINT and leaves the terminal in canonical echo mode.
The texts it looks for come from the game's own (tests/texts/screen_texts.py), the boards from
the board model (tests/support/board_model.py), the control sequences from
tests/support/terminal_protocol.py, the terminal from tests/support/pty_driver.py.
"""

import os
import signal
import sys
import termios

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path[:0] = [os.path.join(TESTS, "support"), os.path.join(TESTS, "texts")]

from board_model import FACE_DOWN, above_hand, board  # noqa: E402
from pty_driver import PtySession  # noqa: E402
from screen_texts import GLYPH, OUTCOMES, TEXT, on_terminal  # noqa: E402
from terminal_protocol import ALT_SCREEN_LEAVE  # noqa: E402

TITLE = on_terminal(TEXT["title"])
WAGER_PROMPT = on_terminal(TEXT["wagerPrompt"])
HOLD_PROMPT = on_terminal(TEXT["holdPrompt"])
INPUT_ENDED = on_terminal(TEXT["inputEnded"])
OUTCOME_LINES = [on_terminal(o.line) for o in OUTCOMES]


class Failure(Exception):
    pass


def game(binary):
    # The screens are checked as UTF-8, whatever the caller's locale; the window is wide
    # enough for the board, so nothing wraps.
    return PtySession([binary], env={"LC_ALL": "C.UTF-8"})


def check(condition, message):
    if not condition:
        raise Failure(message)


def play_one_game_then_end_input(binary):
    with game(binary) as g:
        g.wait_for(TITLE)
        g.wait_for_key_wait()
        g.send(b"k")

        screen = g.wait_for(WAGER_PROMPT)
        check(on_terminal(board(50, 0, FACE_DOWN)) + WAGER_PROMPT in screen,
              "the board at the first wager prompt is not 50 chips, no wager, the cards face down")
        g.send(b"5\n")

        screen = g.wait_for(HOLD_PROMPT)
        check(on_terminal(above_hand(45, 5)) in screen,
              "the board after the wager does not show 45 chips and a wager of 5")
        check(GLYPH["shade"].utf8 not in screen, "the cards are not face up after the wager")
        g.send(b"12345\n")

        # Holding every card settles at once; the game then waits for a key, and sends the
        # settled screen as the wait begins.
        g.wait_for_key_wait()
        g.drain()
        settled = bytes(g.output[g.matched:])
        # The longest that occurs: "STRAIGHT" also occurs in "STRAIGHT FLUSH".
        outcome = sorted((o for o in OUTCOME_LINES if o in settled), key=len)
        check(outcome, "no outcome line after the draw")
        g.send(b" ")

        g.wait_for(WAGER_PROMPT)
        g.wait_for_prompt()
        g.send(b"\x04")  # Ctrl-D: end of input
        status = g.wait_exit()
        check(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0,
              f"end of input gave wait status {status}, not exit status 0")
        check(g.output.endswith(WAGER_PROMPT + INPUT_ENDED + ALT_SCREEN_LEAVE),
              "end of input did not print a newline and leave the alternate screen: "
              f"{bytes(g.output[-60:])!r}")
        line = outcome[-1].decode().strip()
        print(f"ok: one game ({line}), then end of input, exit status 0")


def interrupt_at_title(binary):
    with game(binary) as g:
        g.wait_for(TITLE)
        g.wait_for_key_wait()
        g.send(b"\x03")  # Ctrl-C
        status = g.wait_exit()
        check(os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT,
              f"Ctrl-C gave wait status {status}, not death by SIGINT")
        lflag = g.local_modes()
        check(lflag & termios.ICANON and lflag & termios.ECHO,
              "the terminal was left without canonical mode and echo")
        print("ok: Ctrl-C at the title screen, killed by SIGINT, terminal restored")


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "/usr/games/kavrel-poker"
    if not os.access(binary, os.X_OK):
        print(f"FAIL: {binary} is not an executable", file=sys.stderr)
        return 1
    try:
        play_one_game_then_end_input(binary)
        interrupt_at_title(binary)
    except (Failure, TimeoutError, EOFError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
