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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts"))
from screen_texts import OUTCOMES, PAY_ROWS, TEXT  # noqa: E402

T = TEXT
# Outcome line (after its "\n\t") and what it pays per chip of wager.
PAYS = {o.line[2:]: o.multiplier for o in OUTCOMES}
OUTCOME_LEAD = b"\n\t"
assert all(o.line.startswith(OUTCOME_LEAD) for o in OUTCOMES)
SUITS = b"\x03\x04\x05\x06"
RANKS = b"A23456789XJQK"


def title_length(out):
    """Checks the title screen at the start of out, row by row, and returns its length."""
    pos = 0
    for number, expected in enumerate(T["title"].splitlines(keepends=True), 1):
        row = out[pos:pos + len(expected)]
        if row != expected:
            fail("title row %d differs" % number, out, pos + first_difference(row, expected))
        pos += len(expected)
    return pos


def cell(r, card):
    suit, rank, hide = card
    if r == 0:
        return T["cardTop"]
    if r == 5:
        return T["cardBottom"]
    if hide:
        return T["cardBack"]
    if r == 1:
        return T["cardTopLeft"] % suit
    if r == 4:
        return T["cardBottomRight"] % suit
    if rank == ord("X"):
        return T["cardTenTopLeft"] if r == 2 else T["cardTenBottomRight"]
    if r == 2:
        return T["cardTopLeft"] % rank
    return T["cardBottomRight"] % rank


def board(chips, wager, hand):
    out = T["boardTop"] + T["boardBlank"] + T["boardWelcome"]
    out += T["boardChips"] % chips + T["boardBlank"] + T["boardWager"] % wager
    for row in PAY_ROWS:
        out += T["boardPayRow"] % ((row.name,) + tuple(row.multiplier * k for k in range(1, 6)))
    out += T["boardBlank"] * 2 + T["boardRule"] + T["boardBlank"] * 2
    for r in range(6):
        out += T["boardHandRow"] % tuple(cell(r, hand[j]) for j in range(5))
    out += T["boardHandRow"] % tuple(T["cardLabel"] % (j + 1) for j in range(5))
    return out + T["boardRule"]


def read_hand(out, pos):
    """Reads the face-up hand of the board at pos from its suit and rank rows."""
    lines = out[pos:].split(b"\n")
    suit_cells = lines[20][5:].split(b"\t\t")  # hand row 1, after "\t\t|\t\t"
    rank_cells = lines[21][5:].split(b"\t\t")
    hand = []
    for j in range(5):
        suit, rank = suit_cells[j][1], rank_cells[j][1]
        if rank_cells[j][1:3] == b"10":
            rank = ord("X")
        if suit not in SUITS or rank not in RANKS:
            fail("the face-up board shows no dealt card at position %d" % (j + 1), out, pos)
        hand.append((suit, rank, 0))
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

    zeroed = [(0, 0, 0)] * 5
    face_down = [(0, 0, 1)] * 5  # a face-down card shows only its back
    wager_prompt = T["wagerPrompt"]
    expected = out[:pos] + board(50, 0, zeroed) + board(50, 0, face_down) + wager_prompt
    expected += board(50, 11, face_down) + T["invalidWager"] + wager_prompt
    if not out.startswith(expected):
        fail("the screens before the hand differ", out, first_difference(out, expected))

    hand = read_hand(out, len(expected))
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
          % (len(out), " ".join(chr(r) + "hdcs"[s - 3] for s, r, _ in hand), outcome.decode()))


if __name__ == "__main__":
    main()
