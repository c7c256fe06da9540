"""The board as the Python checks expect it, from the tests' texts (tests/texts).

The Python counterpart of board_model.h, which the unit tests, the fuzz target and the
end-to-end steps use; board_model_test.py holds this one to the golden transcripts.

    board(chips, wager, hand)   the whole board as the game writes it (code page 437 bytes)
    above_hand(chips, wager)    its rows above the hand: the same for every hand
    read_hand(board)            the face-up hand shown on a board, back as a hand

A hand is five cards, each (suit, rank, face_down): the suit's byte (3 to 6, 0 before the
first deal), the rank's symbol as a byte ("A23456789XJQK", ord("X") the ten; 0 before the first
deal) and whether only its back shows.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts"))
from screen_texts import PAY_ROWS, TEXT as T  # noqa: E402

SUITS = b"\x03\x04\x05\x06"
RANKS = b"A23456789XJQK"
NEVER_DEALT = [(0, 0, False)] * 5  # the hand of a fresh run: zero bytes, face up
FACE_DOWN = [(0, 0, True)] * 5  # a face-down card shows only its back

_HAND_ROW_LEAD = len(T["boardHandRow"].split(b"%s")[0])  # "\t\t|\t\t" before the first cell
_ROWS_ABOVE_HAND = b"".join([T["boardTop"], T["boardBlank"], T["boardWelcome"],
                             T["boardChips"], T["boardBlank"], T["boardWager"]]).count(b"\n") \
    + len(PAY_ROWS) + 5


def _cell(row, card):
    suit, rank, face_down = card
    if row == 0:
        return T["cardTop"]
    if row == 5:
        return T["cardBottom"]
    if face_down:
        return T["cardBack"]
    if row == 1:
        return T["cardTopLeft"] % suit
    if row == 4:
        return T["cardBottomRight"] % suit
    if rank == ord("X"):
        return T["cardTenTopLeft"] if row == 2 else T["cardTenBottomRight"]
    return (T["cardTopLeft"] if row == 2 else T["cardBottomRight"]) % rank


def above_hand(chips, wager):
    out = T["boardTop"] + T["boardBlank"] + T["boardWelcome"]
    out += T["boardChips"] % chips + T["boardBlank"] + T["boardWager"] % wager
    for row in PAY_ROWS:
        out += T["boardPayRow"] % ((row.name,) + tuple(row.multiplier * k for k in range(1, 6)))
    return out + T["boardBlank"] * 2 + T["boardRule"] + T["boardBlank"] * 2


def board(chips, wager, hand):
    out = above_hand(chips, wager)
    for row in range(6):
        out += T["boardHandRow"] % tuple(_cell(row, hand[j]) for j in range(5))
    out += T["boardHandRow"] % tuple(T["cardLabel"] % (j + 1) for j in range(5))
    return out + T["boardRule"]


def read_hand(shown):
    """The face-up hand of the board that `shown` starts with, read from its suit and rank
    rows; None when a position shows no dealt card."""
    lines = shown.split(b"\n")
    suit_cells = lines[_ROWS_ABOVE_HAND + 1][_HAND_ROW_LEAD:].split(b"\t\t")
    rank_cells = lines[_ROWS_ABOVE_HAND + 2][_HAND_ROW_LEAD:].split(b"\t\t")
    hand = []
    for j in range(5):
        suit, rank = suit_cells[j][1], rank_cells[j][1]
        if rank_cells[j][1:3] == b"10":
            rank = ord("X")
        if suit not in SUITS or rank not in RANKS:
            return None
        hand.append((suit, rank, False))
    return hand


def hand_text(hand):
    """A hand as "Ah Xd Qs 2c Kh", as the C++ card notation writes it."""
    return " ".join(chr(r) + "hdcs"[s - 3] for s, r, _ in hand)
