/*
 * Checks the text of the full board, first whole against the model's board, then by the column
 * where a line's right bar lands once its tabs are expanded. The tests set the shared game state
 * before they ask for the board, because its text is built from whatever that state holds at the
 * call. The last test goes through the scripted console instead, to see what reaches the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_model.h"
#include "card_notation.h"
#include "core/board_text.h"
#include "core/state.h"
#include "game/layout_texts.h"
#include "game/main_menu.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

namespace text = screenText;
using boardModel::board;
using boardModel::facesOf;

// The full board of the game state of this moment.
std::string fullBoard() { return boardText(screenLayout::full, boardValuesNow()); }

TEST(BoardText, FreshRunShowsTheZeroedHandFaceUp) {
    resetState();
    EXPECT_EQ(fullBoard(), board(50, 0, boardModel::handFaces{}));
}

TEST(BoardText, FaceDownCardsShowTheBackButKeepEdgesAndLabels) {
    resetState();
    setHand("Ah 2d 3c 4s 5h");
    for (playerCards &c : card) {
        c.hide = 1;
    }
    EXPECT_EQ(fullBoard(), board(50, 0, boardModel::faceDownHand()));
}

TEST(BoardText, FaceUpCardsShowSuitAndRankWithTenAsTwoCharacters) {
    resetState();
    chips = 3;
    wager = 10; // the pay table stays the same whatever the wager
    setHand("Xh Ad 5c Ks Xs");
    // Counted from 0, so this hides the fourth card: its Ks must show nowhere in the picture,
    // while the label 4 stays.
    card[3].hide = 1;
    EXPECT_EQ(fullBoard(), board(3, 10, facesOf(card)));
    // The hand rows as a picture as well, which holds the model's cells to it.
    // clang-format off
    const std::string hand = text::cp437Of(
        "\t\t|\t\t╔═════╗\t\t╔═════╗\t\t╔═════╗\t\t╔═════╗\t\t╔═════╗\t\t|\n"
        "\t\t|\t\t║♥    ║\t\t║♦    ║\t\t║♣    ║\t\t║░░░░░║\t\t║♠    ║\t\t|\n"
        "\t\t|\t\t║10   ║\t\t║A    ║\t\t║5    ║\t\t║░░░░░║\t\t║10   ║\t\t|\n"
        "\t\t|\t\t║   10║\t\t║    A║\t\t║    5║\t\t║░░░░░║\t\t║   10║\t\t|\n"
        "\t\t|\t\t║    ♥║\t\t║    ♦║\t\t║    ♣║\t\t║░░░░░║\t\t║    ♠║\t\t|\n"
        "\t\t|\t\t╚═════╝\t\t╚═════╝\t\t╚═════╝\t\t╚═════╝\t\t╚═════╝\t\t|\n"
        "\t\t|\t\t   1\t\t   2\t\t   3\t\t   4\t\t   5\t\t|\n");
    // clang-format on
    EXPECT_TRUE(fullBoard().ends_with(hand + std::string(text::boardRule))) << fullBoard();
}

// Column of the right bar of board line n (from 0) after tab expansion.
std::size_t rightBarColumn(std::size_t n) {
    // Built anew from the game state on each call, so a test sets its state first. Columns are
    // counted in bytes, which works because code page 437 has one byte per character.
    const std::string line = expandTabs(splitLines(fullBoard()).at(n));
    EXPECT_EQ(line.back(), '|') << line;
    return line.size() - 1;
}

TEST(BoardColumns, EveryFrameLineEndsAtColumn112) {
    resetState();
    chips = 45;
    wager = 5;
    setHand("Xh Ad 5c Ks Xs");
    card[2].hide = 1;
    const std::vector<std::string> lines = splitLines(fullBoard());
    ASSERT_EQ(lines.size(), 27U);
    EXPECT_EQ(expandTabs(lines[0]), std::string(16, ' ') + std::string(97, '_'));
    for (std::size_t n = 1; n < lines.size(); ++n) {
        EXPECT_EQ(expandTabs(lines[n]).find('|'), 16U) << "line " << n;
        EXPECT_EQ(rightBarColumn(n), 112U) << "line " << n;
    }
}

// A second digit reaches the next tab stop and pushes the bar a whole tab, from 104 to 112; up to
// nine digits it then stays there.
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

TEST(BoardColumns, WagerLineRightBarMovesAtNineCharacters) {
    // The minus sign counts as a character: -1234567 has eight and leaves the bar at 112,
    // -12345678 has nine and moves it to 120. The lowest int is written as a subtraction because
    // 2147483648 does not fit an int.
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

TEST(MainMenu, ClearsThenPrintsTheBoardWithoutWaiting) {
    resetConsole();
    chips = 12;
    mainMenu();
    EXPECT_EQ(console().events, std::vector<consoleEvent>{consoleEvent::clear});
    ASSERT_EQ(console().screens.size(), 2U);
    // Screen 0 is what was printed before the first clear, so the board is screen 1.
    EXPECT_EQ(console().screens[0], "");
    EXPECT_EQ(console().screens[1], board(12, 0, boardModel::handFaces{}));
    EXPECT_EQ(console().keyWaits, 0);
}

} // namespace
