/*
 * Plays single games through gameStart with scripted input and random values, then checks the
 * captured boards and the globals the game leaves behind. resetConsole comes first in each test; a
 * test that needs leftovers from an earlier game sets wager, chips, cardMarker or the hand after
 * it and before gameStart. The random values must be queued in the order the dealer takes them,
 * the five dealt cards before any replacements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "core/state.h"
#include "game/game_start.h"
#include "game_prompts.h"
#include "screen_texts.h"
#include "scripted_console.h"

namespace {

TEST(GameSequence, WholeGameWithTwoCardsDrawn) {
    std::vector<std::uint32_t> randoms = randomsFor("Ah Kd 7c 7s 2h");
    const std::vector<std::uint32_t> draws = randomsFor("7d 7h");
    randoms.insert(randoms.end(), draws.begin(), draws.end());
    resetConsole("5\n135\n", randoms);
    console().clock = 1'234'567;

    // No value means gameStart returned normally instead of ending the program, as it does when
    // input runs out at a prompt.
    EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);

    EXPECT_EQ(console().seeds, std::vector<std::uint32_t>{1'234'567});
    EXPECT_EQ(console().screens[0], "");
    const std::string threeOfAKind{screenText::outcome::threeOfAKind.line};
    EXPECT_EQ(capturedBoards(),
              (std::vector<boardView>{
                  shownBoard("50", "0", "-- -- -- -- --", wagerPrompt), // the deal
                  shownBoard("45", "5", "Ah Kd 7c 7s 2h", holdPrompt),  // stake taken, face up
                  shownBoard("45", "5", "Ah -- 7c 7s 2h"),              // card 2 replaced
                  shownBoard("45", "5", "Ah -- 7c -- 2h"),              // card 4 replaced
                  shownBoard("45", "5", "Ah -- 7c -- 2h"),              // after the replacements
                  shownBoard("45", "5", "Ah 7d 7c -- 2h"),              // first reveal
                  shownBoard("45", "5", "Ah 7d 7c 7h 2h"),              // second reveal
                  shownBoard("45", "5", "Ah 7d 7c 7h 2h"),              // after the reveals
                  shownBoard("45", "5", "Ah 7d 7c 7h 2h", threeOfAKind),
              }));
    using E = consoleEvent;
    EXPECT_EQ(console().events,
              (std::vector<E>{E::clear, E::read, E::clear, E::read, E::clear, E::clear, E::clear,
                              E::sleep, E::clear, E::sleep, E::clear, E::clear, E::clear}));
    EXPECT_EQ(console().sleeps, 2);
    EXPECT_EQ(console().keyWaits, 0);
    // Two draws per card: five dealt plus two replaced is 7 * 2.
    EXPECT_EQ(console().randomDraws, 14);
    // The stake left chips at 45 before settlement. The payout is added after the last board is
    // drawn, so that board still shows 45.
    EXPECT_EQ(chips, 45 + 5 * screenText::outcome::threeOfAKind.multiplier);
    EXPECT_EQ(wager, 5);
    EXPECT_EQ(handText(), "Ah 7d 7c 7h 2h");
    EXPECT_EQ(cardMarker, 4); // the position after the last card dealt
    // Reading the hold word stops right after 135, so its line end stays unread.
    EXPECT_EQ(pendingInput(), "\n");
}

TEST(GameSequence, FirstBoardShowsTheLastGamesWagerUntilTheNextEntry) {
    // Holding all five cards means no replacements, so five random cards are enough.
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
    // The old hand shares no card with the new deal, so a position the dealer missed would show
    // up.
    setHand("3h 3d 3c 3s 4h");
    cardMarker = 3;
    gameStart();
    EXPECT_EQ(handText(), "7c 7s 2h Ah Kd"); // dealt to positions 3, 4, 0, 1, 2
    // Five deals over five positions bring the marker round to where it began.
    EXPECT_EQ(cardMarker, 3);
}

} // namespace
