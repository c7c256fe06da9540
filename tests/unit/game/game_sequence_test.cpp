#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "game/game_start.h"
#include "game/state.h"
#include "game_prompts.h"
#include "scripted_console.h"

namespace {

struct shownBoard {
    std::string chips;
    std::string wager;
    std::string hand;
    std::string below;
};

void expectBoards(const std::vector<shownBoard> &expected) {
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_EQ(boards.size(), expected.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        ASSERT_TRUE(boards[i].valid);
        EXPECT_EQ(boards[i].chips, expected[i].chips);
        EXPECT_EQ(boards[i].wager, expected[i].wager);
        EXPECT_EQ(boards[i].hand, expected[i].hand);
        EXPECT_EQ(boards[i].below, expected[i].below);
    }
}

TEST(GameSequence, WholeGameWithTwoCardsDrawn) {
    std::vector<std::uint32_t> randoms = randomsFor("Ah Kd 7c 7s 2h");
    const std::vector<std::uint32_t> draws = randomsFor("7d 7h");
    randoms.insert(randoms.end(), draws.begin(), draws.end());
    resetConsole("5\n135\n", randoms);
    console().clock = 1'234'567;

    EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);

    EXPECT_EQ(console().seeds, std::vector<std::uint32_t>{1'234'567});
    EXPECT_EQ(console().screens[0], "");
    expectBoards({
        {"50", "0", "-- -- -- -- --", wagerPrompt}, // the deal
        {"45", "5", "Ah Kd 7c 7s 2h", holdPrompt},  // stake taken, cards face up
        {"45", "5", "Ah -- 7c 7s 2h", ""},          // card 2 replaced
        {"45", "5", "Ah -- 7c -- 2h", ""},          // card 4 replaced
        {"45", "5", "Ah -- 7c -- 2h", ""},          // after the replacements
        {"45", "5", "Ah 7d 7c -- 2h", ""},          // first reveal
        {"45", "5", "Ah 7d 7c 7h 2h", ""},          // second reveal
        {"45", "5", "Ah 7d 7c 7h 2h", ""},          // after the reveals
        {"45", "5", "Ah 7d 7c 7h 2h", "\n\tYou got 3 OF A KIND"},
    });
    using E = consoleEvent;
    EXPECT_EQ(console().events,
              (std::vector<E>{E::clear, E::flush, E::clear, E::flush, E::clear, E::clear, E::clear,
                              E::sleep, E::clear, E::sleep, E::clear, E::clear, E::clear}));
    EXPECT_EQ(console().sleeps, 2);
    EXPECT_EQ(console().keyWaits, 0);
    EXPECT_EQ(console().randomDraws, 14);
    EXPECT_EQ(chips, 60);
    EXPECT_EQ(wager, 5);
    EXPECT_EQ(handText(), "Ah 7d 7c 7h 2h");
    EXPECT_EQ(cardMarker, 4); // the position after the last card dealt
    EXPECT_EQ(pendingInput(), "\n");
}

TEST(GameSequence, FirstBoardShowsTheLastGamesWagerUntilTheNextEntry) {
    resetConsole("2\n12345\n", randomsFor("Ah Kd 7c 7s 2h"));
    wager = 9; // left from the game before
    chips = 30;
    gameStart();
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_GE(boards.size(), 2U);
    EXPECT_EQ(boards[0].wager, "9");
    EXPECT_EQ(boards[0].chips, "30");
    EXPECT_EQ(boards[1].wager, "2");
    EXPECT_EQ(boards[1].chips, "28");
}

TEST(GameSequence, DealStartsWhereTheMarkerWasLeft) {
    resetConsole("5\n12345\n", randomsFor("Ah Kd 7c 7s 2h"));
    setHand("3h 3d 3c 3s 4h");
    cardMarker = 3;
    gameStart();
    EXPECT_EQ(handText(), "7c 7s 2h Ah Kd"); // dealt to positions 3, 4, 0, 1, 2
    EXPECT_EQ(cardMarker, 3);
}

} // namespace
