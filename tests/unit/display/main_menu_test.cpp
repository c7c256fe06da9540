/*
 * Compares the text of the game board with a second copy built here from literal strings, then
 * checks where its lines end on screen. The board is drawn from global state (chips, wager and
 * card), so the board tests call resetState before setting what they need. expectedBoard joins the
 * fixed rows with a hand block, usually from handRows, and the column tests expand tabs to find
 * the right bar. The last test runs mainMenu against the scripted console and looks at what it
 * recorded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "card_notation.h"
#include "display/main_menu.h"
#include "game/state.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

// The board's printed lines, written from their format strings.
std::string formatted(const char *format, int value) {
    // snprintf cuts a line that does not fit, so a much longer format needs a larger buffer here
    // and in payRow.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The five columns are one to five times the base pay: 250 gives 250, 500, 750, 1000 and 1250.
std::string payRow(const char *format, int p) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, p, 2 * p, 3 * p, 4 * p, 5 * p);
    return buffer;
}

// With tab stops every 8 columns the left bar is at 16 and the next character at 17. The first of
// the twelve tabs goes to 24 and the last to 112, where the right bar stands; the rule gets there
// with 17 + 95.
const std::string blankRow = "\t\t|\t\t\t\t\t\t\t\t\t\t\t\t|\n";
const std::string rule = "\t\t|" + std::string(95, '_') + "|\n";

// Hand rows 0 to 6, each the five cells joined as the board joins them.
std::string handRows(const std::vector<std::vector<std::string>> &cells) {
    std::string out;
    for (int r = 0; r < 7; ++r) {
        out += "\t\t|\t\t";
        for (int j = 0; j < 5; ++j) {
            // The first index is the card and the second the row, as each card is a column of the
            // block. Row 6 holds the labels 1 to 5 and is not taken from the cells, so their
            // seventh entry goes unread.
            out += r == 6 ? "   " + std::to_string(j + 1)
                          : cells[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)];
            out += "\t\t";
        }
        out += "|\n";
    }
    return out;
}

std::string expectedBoard(int chipsShown, int wagerShown, const std::string &hand) {
    std::string out = "\t\t" + std::string(97, '_') + "\n";
    out += blankRow;
    out += "\t\t|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|\n";
    out += formatted("\t\t|\tYour Chips :  %d\t\t\t\t\t\t\t\t\t|\n", chipsShown);
    out += blankRow;
    out += formatted("\t\t|\tWager: %d\t\t\t\t\t\t\t\t\t\t|\n", wagerShown);
    out += payRow("\t\t|\tROYAL FLUSH........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
                  250);
    out +=
        payRow("\t\t|\tSTRAIGHT FLUSH........ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 50);
    out +=
        payRow("\t\t|\t4 OF A KIND........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 25);
    out +=
        payRow("\t\t|\tFULL HOUSE............ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 9);
    out +=
        payRow("\t\t|\tFLUSH................. |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 6);
    out +=
        payRow("\t\t|\tSTRAIGHT.............. |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 4);
    out +=
        payRow("\t\t|\t3 OF A KIND........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 3);
    out +=
        payRow("\t\t|\t2 PAIR................ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n", 2);
    out += blankRow + blankRow + rule + blankRow + blankRow;
    out += hand;
    out += rule;
    return out;
}

const std::string top = "\xC9\xCD\xCD\xCD\xCD\xCD\xBB";
const std::string bottom = "\xC8\xCD\xCD\xCD\xCD\xCD\xBC";
const std::string back = "\xBA\xB0\xB0\xB0\xB0\xB0\xBA";
// A never-dealt card: face up, with the zero byte in its suit and rank places.
const std::vector<std::string> zeroed = {top,
                                         std::string("\xBA\0    \xBA", 7),
                                         std::string("\xBA\0    \xBA", 7),
                                         std::string("\xBA    \0\xBA", 7),
                                         std::string("\xBA    \0\xBA", 7),
                                         bottom,
                                         ""};
const std::vector<std::string> faceDown = {top, back, back, back, back, bottom, ""};

TEST(BoardText, FreshRunShowsTheZeroedHandFaceUp) {
    resetState();
    EXPECT_EQ(boardText(),
              expectedBoard(50, 0, handRows({zeroed, zeroed, zeroed, zeroed, zeroed})));
}

TEST(BoardText, FaceDownCardsShowTheBackButKeepEdgesAndLabels) {
    resetState();
    setHand("Ah 2d 3c 4s 5h");
    // Real cards are set first, so a suit or rank showing through the back would fail the
    // comparison.
    for (playerCards &c : card) {
        c.hide = 1;
    }
    EXPECT_EQ(boardText(),
              expectedBoard(50, 0, handRows({faceDown, faceDown, faceDown, faceDown, faceDown})));
}

TEST(BoardText, FaceUpCardsShowSuitAndRankWithTenAsTwoCharacters) {
    resetState();
    chips = 3;
    wager = 10; // the pay table stays the same whatever the wager
    setHand("Xh Ad 5c Ks Xs");
    card[3].hide = 1;
    // The literals are split after \xBA because a hex escape takes in every hex digit that
    // follows, here 1, 0, A or 5. A ten has two characters and so one blank fewer beside it, which
    // keeps the card seven bytes wide.
    const std::string hand =
        "\t\t|\t\t" + top + "\t\t" + top + "\t\t" + top + "\t\t" + top + "\t\t" + top + "\t\t|\n" +
        "\t\t|\t\t\xBA\x03    \xBA\t\t\xBA\x04    \xBA\t\t\xBA\x05    \xBA\t\t" + back +
        "\t\t\xBA\x06    \xBA\t\t|\n" +
        "\t\t|\t\t\xBA"
        "10   \xBA\t\t\xBA"
        "A    \xBA\t\t\xBA"
        "5    \xBA\t\t" +
        back +
        "\t\t\xBA"
        "10   \xBA\t\t|\n" +
        "\t\t|\t\t\xBA   10\xBA\t\t\xBA    A\xBA\t\t\xBA    5\xBA\t\t" + back +
        "\t\t\xBA   10\xBA\t\t|\n" +
        "\t\t|\t\t\xBA    \x03\xBA\t\t\xBA    \x04\xBA\t\t\xBA    \x05\xBA\t\t" + back +
        "\t\t\xBA    \x06\xBA\t\t|\n" + "\t\t|\t\t" + bottom + "\t\t" + bottom + "\t\t" + bottom +
        "\t\t" + bottom + "\t\t" + bottom + "\t\t|\n" +
        "\t\t|\t\t   1\t\t   2\t\t   3\t\t   4\t\t   5\t\t|\n";
    EXPECT_EQ(boardText(), expectedBoard(3, 10, hand));
}

// Column of the right bar of board line n (from 0) after tab expansion.
std::size_t rightBarColumn(std::size_t n) {
    const std::string line = expandTabs(splitLines(boardText()).at(n));
    EXPECT_EQ(line.back(), '|') << line;
    return line.size() - 1;
}

TEST(BoardColumns, EveryFrameLineEndsAtColumn112) {
    resetState();
    chips = 45;
    wager = 5;
    setHand("Xh Ad 5c Ks Xs");
    card[2].hide = 1;
    const std::vector<std::string> lines = splitLines(boardText());
    // Stops the test on a wrong count, before lines[0] is read.
    ASSERT_EQ(lines.size(), 27U);
    EXPECT_EQ(expandTabs(lines[0]), std::string(16, ' ') + std::string(97, '_'));
    for (std::size_t n = 1; n < lines.size(); ++n) {
        EXPECT_EQ(expandTabs(lines[n]).find('|'), 16U) << "line " << n;
        EXPECT_EQ(rightBarColumn(n), 112U) << "line " << n;
    }
}

// The number starts at column 38. One digit ends before the tab stop at 40, so the first tab goes
// there and the bar lands at 104; a second digit reaches 40, the tab moves on to 48 and the bar to
// 112.
TEST(BoardColumns, ChipsLineRightBarDependsOnDigits) {
    const struct {
        int chips;
        std::size_t column;
    } cases[] = {{0, 104}, {9, 104}, {10, 112}, {45, 112}, {999999999, 112}};
    for (const auto &c : cases) {
        resetState();
        chips = c.chips;
        EXPECT_EQ(rightBarColumn(3), c.column) << "chips " << c.chips;
    }
}

// The number starts at column 31, so eight characters end at 39 and the first tab still goes to
// 40. A ninth, with a minus sign counted, pushes it to 48 and the bar from 112 to 120.
TEST(BoardColumns, WagerLineRightBarMovesAtNineCharacters) {
    const struct {
        int wager;
        std::size_t column;
    } cases[] = {{0, 112},         {-3, 112},         {11, 112},
                 {12345678, 112},  {-1234567, 112},   {123456789, 120},
                 {-12345678, 120}, {2147483647, 120}, {-2147483647 - 1, 120}};
    for (const auto &c : cases) {
        resetState();
        wager = c.wager;
        EXPECT_EQ(rightBarColumn(5), c.column) << "wager " << c.wager;
    }
}

// Screen 0 is what was there before the clear, so the board must be screen 1. The hand is whatever
// the state holds, which does no harm because boardText reads the same state for the comparison.
TEST(MainMenu, ClearsThenPrintsTheBoardWithoutWaiting) {
    resetConsole();
    chips = 12;
    mainMenu();
    EXPECT_EQ(console().events, std::vector<consoleEvent>{consoleEvent::clear});
    ASSERT_EQ(console().screens.size(), 2U);
    EXPECT_EQ(console().screens[0], "");
    EXPECT_EQ(console().screens[1], boardText());
    EXPECT_EQ(console().keyWaits, 0);
}

} // namespace
