#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "card_notation.h"
#include "core/board_text.h"
#include "core/state.h"
#include "game/main_menu.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

namespace text = screenText;

std::string number(std::int64_t n) { return std::to_string(n); }

// The board for these values, from the text copy: the rows above the hand, the seven hand rows
// as given, the closing rule.
std::string expectedBoard(std::int64_t chipsShown, std::int64_t wagerShown,
                          const std::string &hand) {
    std::string out{text::boardTop};
    out += text::boardBlank;
    out += text::boardWelcome;
    out += text::fill(text::boardChips, {number(chipsShown)});
    out += text::boardBlank;
    out += text::fill(text::boardWager, {number(wagerShown)});
    for (const text::payRow &row : text::payRows) {
        const int p = row.multiplier;
        out += text::fill(text::boardPayRow, {row.name, number(p), number(2 * p), number(3 * p),
                                              number(4 * p), number(5 * p)});
    }
    for (const std::string_view rows : {text::boardBlank, text::boardBlank, text::boardRule,
                                        text::boardBlank, text::boardBlank}) {
        out += rows;
    }
    out += hand;
    out += text::boardRule;
    return out;
}

// The hand rows when all five cards show the same six cells, with the position labels below.
std::string sameCells(const std::vector<std::string> &cells) {
    std::string out;
    for (const std::string &c : cells) {
        out += text::fill(text::boardHandRow, {c, c, c, c, c});
    }
    std::vector<std::string> labels;
    for (int j = 1; j <= 5; ++j) {
        labels.push_back(text::fill(text::cardLabel, {number(j)}));
    }
    out += text::fill(text::boardHandRow, {labels[0], labels[1], labels[2], labels[3], labels[4]});
    return out;
}

// A never-dealt card: face up, with the zero byte in its suit and rank places.
const std::string zero(1, '\0');
const std::vector<std::string> zeroed = {std::string(text::cardTop),
                                         text::fill(text::cardTopLeft, {zero}),
                                         text::fill(text::cardTopLeft, {zero}),
                                         text::fill(text::cardBottomRight, {zero}),
                                         text::fill(text::cardBottomRight, {zero}),
                                         std::string(text::cardBottom)};
const std::vector<std::string> faceDown = {
    std::string(text::cardTop),  std::string(text::cardBack), std::string(text::cardBack),
    std::string(text::cardBack), std::string(text::cardBack), std::string(text::cardBottom)};

TEST(BoardText, FreshRunShowsTheZeroedHandFaceUp) {
    resetState();
    EXPECT_EQ(boardText(), expectedBoard(50, 0, sameCells(zeroed)));
}

TEST(BoardText, FaceDownCardsShowTheBackButKeepEdgesAndLabels) {
    resetState();
    setHand("Ah 2d 3c 4s 5h");
    for (playerCards &c : card) {
        c.hide = 1;
    }
    EXPECT_EQ(boardText(), expectedBoard(50, 0, sameCells(faceDown)));
}

TEST(BoardText, FaceUpCardsShowSuitAndRankWithTenAsTwoCharacters) {
    resetState();
    chips = 3;
    wager = 10; // the pay table stays the same whatever the wager
    setHand("Xh Ad 5c Ks Xs");
    card[3].hide = 1;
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
    ASSERT_EQ(lines.size(), 27U);
    EXPECT_EQ(expandTabs(lines[0]), std::string(16, ' ') + std::string(97, '_'));
    for (std::size_t n = 1; n < lines.size(); ++n) {
        EXPECT_EQ(expandTabs(lines[n]).find('|'), 16U) << "line " << n;
        EXPECT_EQ(rightBarColumn(n), 112U) << "line " << n;
    }
}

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
    EXPECT_EQ(console().screens[0], "");
    EXPECT_EQ(console().screens[1], expectedBoard(12, 0, sameCells(zeroed)));
    EXPECT_EQ(console().keyWaits, 0);
}

} // namespace
