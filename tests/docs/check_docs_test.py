#!/usr/bin/env python3
"""The docs check's rewriting of a region that quotes part of a text, and its options tables:
each case a region as a doc has it, the text it quoted and the text now, and the region
rewritten (or None where it cannot be)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_docs  # noqa: E402

HOLD_OLD = "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: "
HOLD_NEW = "\t\t\t\t\t\t\t\t eg: 134\n\t\ttype the cards you want to hold: "


class Regenerated(unittest.TestCase):
    def test_cases(self):
        cases = [
            # A picture: the prompt's lines, the typed 12 after the second kept.
            ("README.md", "lines",
             ["```text", "        coach: hold 345", " " * 65 + "eg: 134",
              " " * 16 + "enter the cards you want to hold: 12", "...", "```"],
             HOLD_OLD, HOLD_NEW,
             ["```text", "        coach: hold 345", " " * 65 + "eg: 134",
              " " * 16 + "type the cards you want to hold: 12", "...", "```"]),
            # The man page's table keeps its tabs; only the row that changed changes.
            ("doc/kavrel-poker.6.in", "lines",
             ["four of a kind\t25 50\t25", "full house\t9 18\t9"],
             "four of a kind\t25 50\t25\nfull house\t9 18\t9",
             "four of a kind\t25 50\t25\nfull house\t8 16\t8",
             ["four of a kind\t25 50\t25", "full house\t8 16\t8"]),
            # An excerpt: each line by its place in the text; "..." and blank lines stay.
            ("README.md", "excerpt",
             ["```text", "a 1", "", "...", "d 4", "```"],
             "a 1\n\nb 2\nc 3\nd 4", "a 10\n\nb 20\nc 30\nd 40",
             ["```text", "a 10", "", "...", "d 40", "```"]),
            # A text that gained a line: the lines the two texts agree on stay.
            ("README.md", "excerpt", ["a 1", "d 4"], "a 1\nd 4", "a 1\nb\nd 4", ["a 1", "d 4"]),
            # New figures in a run of lines, and two lines after it that became one: each line
            # of the run by its place in the run.
            ("README.md", "excerpt", ["head", "a 1", "...", "c 3"],
             "head\na 1\nb 2\nc 3\n\nchart 6\ngives away 3.8",
             "head\na 10\nb 20\nc 30\n\nchart 6, four to a flush",
             ["head", "a 10", "...", "c 30"]),
            # A quoted line among lines replaced by fewer: where it went is not guessed at.
            ("README.md", "excerpt", ["head", "b 2"], "head\na 1\nb 2", "head\nab 12", None),
            # A phrase in a man page's font request, written with its escapes.
            ("doc/kavrel-poker.6.in", "phrase",
             ["the board asks", '.BR "place your wager(1\\-10)" .'],
             "place your wager(1-10)", "your wager (1-10)?",
             ["the board asks", '.BR "your wager (1\\-10)?" .']),
            # A phrase across a line break keeps the break where the words allow.
            ("README.md", "phrase",
             ["What is paid: royal flush 250, full", "house 9, flush 6. There is no deck."],
             "royal flush 250, full house 9, flush 6", "royal flush 250, full house 8, flush 6",
             ["What is paid: royal flush 250, full", "house 8, flush 6. There is no deck."]),
            # A phrase no longer in the region is not guessed at.
            ("README.md", "phrase", ["something else"], "place your wager", "wager", None),
            # Figures: each number of the region by its place among the text's numbers.
            ("doc/kavrel-poker.6.in", "figures",
             ["1.044711399 under perfect play,", "and 0.226661434 when drawing all five"],
             "perfect 1.044711399 habit 0.822801408 all 0.226661434",
             "perfect 1.030960776 habit 0.815365743 all 0.225220858",
             ["1.030960776 under perfect play,", "and 0.225220858 when drawing all five"]),
        ]
        for path, how, region, old, new, want in cases:
            with self.subTest(path=path, how=how, region=region):
                got = check_docs.regenerated(path, how, region, old, new)
                self.assertEqual(got, want)
                if got is not None:
                    self.assertIsNone(check_docs.differs(
                        how, check_docs.region_lines(path, got), new))


HELP = """Usage: kavrel-poker [OPTION]...

Options:
  -h, --help          show this help and exit
      --coach         show the coach
      --warn          warn too
      --analyse HAND  rank HAND
      --              end the options (the game takes no operands)

Options go together only as listed here; any other two are a usage error.
    --warn            with --coach
    --analyse         with --warn
"""


class OptionsTable(unittest.TestCase):
    def test_pairs_go_both_ways_and_the_options_end_is_left_out(self):
        self.assertEqual(check_docs.option_rows(HELP), [
            ("-h, --help", "show this help and exit", []),
            ("--coach", "show the coach", ["--warn"]),
            ("--warn", "warn too", ["--coach", "--analyse"]),
            ("--analyse HAND", "rank HAND", ["--warn"]),
        ])

    def test_the_two_tables(self):
        self.assertEqual(check_docs.options_table(HELP, markdown=True).split("\n")[2:4], [
            "| `-h`, `--help` | show this help and exit | nothing |",
            "| `--coach` | show the coach | `--warn` |",
        ])
        self.assertEqual(check_docs.options_table(HELP, markdown=False).split("\n")[:3], [
            "option\tgoes together with", "-h, --help\tnothing", "--coach\t--warn",
        ])


if __name__ == "__main__":
    unittest.main()
