#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "game/game_start.h"
#include "game_prompts.h"
#include "screen_texts.h"
#include "scripted_console.h"

namespace {

TEST(MainLoop, TitleThenGamesWithAKeyWaitBetween) {
    // One game that pays two pairs, then the input ends at the second game's wager prompt.
    resetConsole("5\n12345\n", randomsFor("Jh Jd Qc Qs Kh"));

    EXPECT_EQ(exitStatusOf(mainLoop), 0);

    const std::vector<std::string> &screens = console().screens;
    ASSERT_EQ(screens.size(), 10U);
    EXPECT_EQ(screens[1], screenText::title);
    const std::vector<boardView> boards = capturedBoards();
    // Before the first game: the zeroed hand, drawn face up.
    EXPECT_EQ(boards[1].hand, "?? ?? ?? ?? ??");
    EXPECT_EQ(boards[1].chips, "50");
    EXPECT_EQ(boards[1].below, "");
    EXPECT_EQ(boards[2].hand, "-- -- -- -- --");
    EXPECT_EQ(boards[6].below, screenText::outcome::twoPairs.line);
    EXPECT_EQ(boards[6].chips, "45");
    // After the key: the last hand, its wager and the payout.
    EXPECT_EQ(boards[7].hand, "Jh Jd Qc Qs Kh");
    EXPECT_EQ(boards[7].chips, std::to_string(45 + 5 * screenText::outcome::twoPairs.multiplier));
    EXPECT_EQ(boards[7].wager, "5");
    EXPECT_EQ(boards[7].below, "");
    EXPECT_EQ(boards[8].hand, "-- -- -- -- --");
    EXPECT_EQ(boards[8].wager, "5");
    EXPECT_EQ(boards[8].below, wagerPrompt + inputEnded);

    using E = consoleEvent;
    EXPECT_EQ(console().events,
              (std::vector<E>{E::begin,                                // the terminal taken
                              E::clear, E::keyWait,                    // title
                              E::clear,                                // board before the game
                              E::clear, E::read, E::clear, E::read,    // deal, face up
                              E::clear, E::clear, E::clear,            // draw, reveal, settle
                              E::keyWait, E::clear,                    // next game's board
                              E::clear, E::read, E::flush, E::exit})); // input ends
    EXPECT_EQ(console().seeds.size(), 2U);
}

} // namespace
