#!/usr/bin/env python3
"""Checks, byte for byte, what kavrel-poker.exe wrote for the smoke run's input.

Standard input was "11\\n5\\n12345\\n", then its end. With output redirected there are no clear
sequences and no key waits, so the run is a fixed sequence of screens and prompts. Only the dealt
hand (the clock seeds the dealer) and what it wins vary; the hand is read from the first face-up
board and every later screen must then match exactly.

Usage: check_smoke_output.py OUTPUT_FILE
"""
import sys

SHADE, VBAR, DOWN_LEFT, UP_LEFT, UP_RIGHT, DOWN_RIGHT, HBAR = 176, 186, 187, 188, 200, 201, 205
PAYMATRIX = [250, 50, 25, 9, 6, 4, 3, 2]
PAY_NAMES = ["ROYAL FLUSH........... ", "STRAIGHT FLUSH........ ", "4 OF A KIND........... ",
             "FULL HOUSE............ ", "FLUSH................. ", "STRAIGHT.............. ",
             "3 OF A KIND........... ", "2 PAIR................ "]
# Outcome line and what it pays per chip of wager.
OUTCOMES = {
    b"You got ROYAL STRAIGHT FLUSH": 250, b"You got STRAIGHT FLUSH": 125,
    b"You got 4 OF A KIND": 25, b"You got FULL HOUSE": 9, b"its a flush": 6,
    b"You got STRAIGHT": 9, b"You got 3 OF A KIND": 3, b"You got 2 PAIRS": 2,
    b"You got A PAIR": 0, b"You got lower than JACKS, better try again": 0,
}
SUITS = b"\x03\x04\x05\x06"
RANKS = b"A23456789XJQK"

TITLE_ROWS = [
    b"\t\t" + b"_" * 91,
    b"\t\t|        ******       ******\t\t\t          \t\t   #               |",
    b"\t\t|    ************* *************           Kavrel\t\t          ##=              |",
    b"\t\t|   *****************************          Poker                         ##===             |",
    b"\t\t|   *****************************\t\t\t\t       ###==#===           |",
    b"\t\t|    *************************** \t\t\t\t     ####===##====         |",
    b"\t\t|      ***********************       Press any key to              #####====###=====       |",
    b"\t\t|        *******************             Continue                 #####=====####=====      |",
    b"\t\t|          ***************                                        #####=====####=====      |",
    b"\t\t|            ***********     \t                                      ####=  #  #====      |",
    None,  # the two credits rows: checked by their columns
    None,
    b"\t\t|                 *        \t\t\t\t\t                           |",
    b"\t\t|" + b"_" * 90 + b"|",
]
# Credits rows: (first column, text) of each fixed figure; the credits text starts at 56.
CREDITS_FIGURES = [[(16, "|"), (31, "*******"), (90, "##="), (107, "|")],
                   [(16, "|"), (33, "***"), (88, "####==="), (107, "|")]]


def check_credits_row(row, figures):
    line = row.decode("ascii").expandtabs(8)
    if len(line) != 108:
        return "is %d columns wide, not 108" % len(line)
    if line[56] == " " or line[55] != " ":
        return "has no credits text starting at column 56"
    expected = [" "] * 108
    for column, text in figures:
        expected[column:column + len(text)] = text
    spade = figures[2][0]
    for column in range(108):
        # The credits text may use the columns from 56 up to the blank before the spade.
        if not 56 <= column < spade - 1 and line[column] != expected[column]:
            return "has %r at column %d" % (line[column], column)
    return None


def title_length(out):
    """Checks the title screen at the start of out and returns its length."""
    pos = 0
    for number, expected in enumerate(TITLE_ROWS, 1):
        end = out.find(b"\n", pos)
        if end < 0:
            fail("title row %d is missing" % number, out, pos)
        row = out[pos:end]
        if expected is None:
            problem = check_credits_row(row, CREDITS_FIGURES[number - 11])
            if problem:
                fail("title row %d %s" % (number, problem), out, pos)
        elif row != expected:
            fail("title row %d differs" % number, out, pos + first_difference(row, expected))
        pos = end + 1
    return pos


def cell(r, card):
    suit, rank, hide = card
    if r == 0:
        return bytes([DOWN_RIGHT] + [HBAR] * 5 + [DOWN_LEFT])
    if r == 5:
        return bytes([UP_RIGHT] + [HBAR] * 5 + [UP_LEFT])
    if hide:
        return bytes([VBAR] + [SHADE] * 5 + [VBAR])
    if r == 1:
        return bytes([VBAR, suit]) + b"    " + bytes([VBAR])
    if r == 4:
        return bytes([VBAR]) + b"    " + bytes([suit, VBAR])
    if rank == ord("X"):
        return bytes([VBAR]) + (b"10   " if r == 2 else b"   10") + bytes([VBAR])
    if r == 2:
        return bytes([VBAR, rank]) + b"    " + bytes([VBAR])
    return bytes([VBAR]) + b"    " + bytes([rank, VBAR])


def board(chips, wager, hand):
    blank = b"\t\t|" + b"\t" * 12 + b"|\n"
    rule = b"\t\t|" + b"_" * 95 + b"|\n"
    out = b"\t\t" + b"_" * 97 + b"\n" + blank
    out += b"\t\t|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|\n"
    out += b"\t\t|\tYour Chips :  %d\t\t\t\t\t\t\t\t\t|\n" % chips + blank
    out += b"\t\t|\tWager: %d\t\t\t\t\t\t\t\t\t\t|\n" % wager
    for name, p in zip(PAY_NAMES, PAYMATRIX):
        out += b"\t\t|\t" + name.encode()
        out += b"".join(b"|  %d\t" % (p * k) for k in range(1, 6)) + b"  |\t\t\t|\n"
    out += blank + blank + rule + blank + blank
    for r in range(7):
        cells = [b"   %d" % (j + 1) if r == 6 else cell(r, hand[j]) for j in range(5)]
        out += b"\t\t|\t\t" + b"".join(c + b"\t\t" for c in cells) + b"|\n"
    return out + rule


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
    wager_prompt = b"\nplace your wager(1-10)"
    expected = out[:pos] + board(50, 0, zeroed) + board(50, 0, face_down) + wager_prompt
    expected += board(50, 11, face_down) + b"\n\t\tEnter a valid number" + wager_prompt
    if not out.startswith(expected):
        fail("the screens before the hand differ", out, first_difference(out, expected))

    hand = read_hand(out, len(expected))
    face_up = board(45, 5, hand)
    expected += face_up + b"\t\t\t\t\t\t\t\t eg: 134" + b"\n\t\tenter the cards you want to hold: "
    expected += face_up * 3 + b"\n\t"
    outcome_at = len(expected)
    outcome = out[outcome_at:out.find(b"\t\t_", outcome_at)]
    if outcome not in OUTCOMES:
        fail("no outcome line after the last board", out, outcome_at)
    chips = 45 + 5 * OUTCOMES[outcome]
    expected += outcome + board(chips, 5, hand) + board(chips, 5, face_down)
    expected += wager_prompt + b"\n"  # the end of input ends the run after one newline

    if out != expected:
        fail("the output differs from the expected screens", out, first_difference(out, expected))
    print("smoke output: %d bytes as expected (hand %s, %s)"
          % (len(out), " ".join(chr(r) + "hdcs"[s - 3] for s, r, _ in hand), outcome.decode()))


if __name__ == "__main__":
    main()
