#!/usr/bin/env python3
"""Checks that a captured console window (UTF-8 text, as `tmux capture-pane -p` gives it) shows the
board's face-up hand: the five cards' frames, and each card's suit in its top-left and bottom-right
cell, drawn with the glyphs of the tests' texts.

Usage: check_hand_rows.py < CAPTURED_WINDOW
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts"))
from screen_texts import GLYPH, TEXT, utf8_of  # noqa: E402

SUITS = {GLYPH[name].byte: GLYPH[name].utf8.decode() for name in ("heart", "diamond", "club", "spade")}


def cell(name, byte=None):
    text = TEXT[name] if byte is None else TEXT[name].replace(b"%c", bytes([byte]))
    return utf8_of(text).decode()


def cells_with_suits(line, name):
    """The suits of the cells of the named kind on the line, in order."""
    found = []
    for at in range(len(line)):
        for byte, suit in SUITS.items():
            if line.startswith(cell(name, byte), at):
                found.append(suit)
    return found


def main():
    rows = sys.stdin.buffer.read().decode("utf-8", "replace").split("\n")
    top = [i for i, row in enumerate(rows) if row.count(cell("cardTop")) == 5]
    if len(top) != 1 or top[0] + 5 >= len(rows):
        sys.exit("hand rows: no single row of five card tops in:\n" + "\n".join(rows))
    at = top[0]
    suits_top = cells_with_suits(rows[at + 1], "cardTopLeft")
    suits_bottom = cells_with_suits(rows[at + 4], "cardBottomRight")
    problems = []
    if len(suits_top) != 5:
        problems.append("the suit row under the tops shows %d suits: %r" % (len(suits_top), rows[at + 1]))
    if suits_bottom != suits_top:
        problems.append("the bottom suit row shows %r, the top one %r" % (suits_bottom, suits_top))
    if rows[at + 5].count(cell("cardBottom")) != 5:
        problems.append("no five card bottoms: %r" % rows[at + 5])
    for r in (2, 3):
        if rows[at + r].count(utf8_of(b"\xba").decode()) != 10:
            problems.append("rank row %d lacks its frame: %r" % (r, rows[at + r]))
    if problems:
        sys.exit("hand rows: " + "; ".join(problems))
    print("hand rows: five framed cards, suits %s" % " ".join(suits_top))


if __name__ == "__main__":
    main()
