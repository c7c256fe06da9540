#!/usr/bin/env python3
"""Checks, byte for byte, what kavrel-poker.exe wrote for the smoke run's input.

Standard input was "11\\n5\\n12345\\n", then its end. With output redirected there are no clear
sequences and no key waits, so the run is a fixed sequence of screens and prompts. Only the dealt
hand (the clock seeds the dealer) and what it wins vary; the hand is read from the first face-up
board and every later screen must then match exactly.

Usage: check_smoke_output.py OUTPUT_FILE
"""
import os
import sys

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path[:0] = [os.path.join(TESTS, "support"), os.path.join(TESTS, "texts")]
from board_model import FACE_DOWN, NEVER_DEALT, board, hand_text, read_hand  # noqa: E402
from screen_texts import OUTCOMES, TEXT  # noqa: E402

T = TEXT
# Outcome line (after its "\n\t") and what it pays per chip of wager.
PAYS = {o.line[2:]: o.multiplier for o in OUTCOMES}
OUTCOME_LEAD = b"\n\t"
assert all(o.line.startswith(OUTCOME_LEAD) for o in OUTCOMES)


def title_length(out):
    """Checks the title screen at the start of out, row by row, and returns its length."""
    pos = 0
    for number, expected in enumerate(T["title"].splitlines(keepends=True), 1):
        row = out[pos:pos + len(expected)]
        if row != expected:
            fail("title row %d differs" % number, out, pos + first_difference(row, expected))
        pos += len(expected)
    return pos


def read_hand_at(out, pos):
    """Reads the face-up hand of the board at pos."""
    hand = read_hand(out[pos:])
    if hand is None:
        fail("the face-up board shows a card that was never dealt", out, pos)
    return hand


def first_difference(a, b):
    n = min(len(a), len(b))
    return next((i for i in range(n) if a[i] != b[i]), n)


def fail(message, out, at):
    print("smoke output: " + message + " (offset %d)" % at, file=sys.stderr)
    print("  output there: %r" % out[max(0, at - 40):at + 60], file=sys.stderr)
    sys.exit(1)


def main():
    out = open(sys.argv[1], "rb").read()
    if b"\r" in out:
        fail("a carriage return in the output", out, out.index(b"\r"))
    if b"\x1b" in out:
        fail("an escape sequence in redirected output", out, out.index(b"\x1b"))
    pos = title_length(out)

    face_down = FACE_DOWN
    wager_prompt = T["wagerPrompt"]
    expected = out[:pos] + board(50, 0, NEVER_DEALT) + board(50, 0, face_down) + wager_prompt
    expected += board(50, 11, face_down) + T["invalidWager"] + wager_prompt
    if not out.startswith(expected):
        fail("the screens before the hand differ", out, first_difference(out, expected))

    hand = read_hand_at(out, len(expected))
    face_up = board(45, 5, hand)
    expected += face_up + T["holdPrompt"]
    expected += face_up * 3 + OUTCOME_LEAD
    outcome_at = len(expected)
    outcome = out[outcome_at:out.find(T["boardTop"], outcome_at)]
    if outcome not in PAYS:
        fail("no outcome line after the last board", out, outcome_at)
    chips = 45 + 5 * PAYS[outcome]
    expected += outcome + board(chips, 5, hand) + board(chips, 5, face_down)
    expected += wager_prompt + T["inputEnded"]  # the end of input ends the run

    if out != expected:
        fail("the output differs from the expected screens", out, first_difference(out, expected))
    print("smoke output: %d bytes as expected (hand %s, %s)"
          % (len(out), hand_text(hand), outcome.decode()))


if __name__ == "__main__":
    main()
