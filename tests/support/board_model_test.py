#!/usr/bin/env python3
"""Holds the Python board model to the golden transcripts: the boards it builds occur in them
byte for byte (as the UTF-8 terminal shows them), and it reads a hand back off a board."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "texts")]

import board_model  # noqa: E402
from screen_texts import utf8_of  # noqa: E402

GOLDEN = os.path.join(HERE, "..", "golden")
# The hand dealt in royal_flush: a ten, the widest cell, among the face-up cards.
ROYAL = [(3, r, False) for r in b"QXJKA"]


def transcript(name):
    with open(os.path.join(GOLDEN, name + ".out"), "rb") as f:
        return f.read()


class BoardModel(unittest.TestCase):
    def test_boards_before_the_deal_are_those_of_the_first_game(self):
        out = transcript("first_game")
        for hand in (board_model.NEVER_DEALT, board_model.FACE_DOWN):
            self.assertIn(utf8_of(board_model.board(50, 0, hand)), out)

    def test_face_up_board_is_that_of_the_royal_flush(self):
        self.assertIn(utf8_of(board_model.board(40, 10, ROYAL)), transcript("royal_flush"))

    def test_reads_back_the_face_up_hand_and_nothing_off_a_face_down_one(self):
        self.assertEqual(board_model.read_hand(board_model.board(40, 10, ROYAL)), ROYAL)
        self.assertIsNone(board_model.read_hand(board_model.board(50, 0, board_model.FACE_DOWN)))
        self.assertEqual(board_model.hand_text(ROYAL), "Qh Xh Jh Kh Ah")


if __name__ == "__main__":
    unittest.main()
