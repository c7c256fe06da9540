/*
 * Checks that each game seeds its random numbers from the clock's second, so equal seconds deal
 * equal hands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "core/state.h"
#include "game/game_start.h"
#include "scripted_console.h"

namespace {

// The face-up hand that the game at this clock second deals, every card held.
std::string dealtAt(std::int64_t second) {
    console().clock = second;
    // Boards pile up over the games of one test, so this game's are counted from here; its second
    // one shows the dealt hand.
    const std::size_t before = capturedBoards().size();
    gameStart();
    return capturedBoards().at(before + 1).hand;
}

TEST(Seeding, EveryGameSeedsWithTheClockSecond) {
    resetConsole("5\n12345\n5\n12345\n");
    dealtAt(1'700'000'000);
    dealtAt(1'700'000'007);
    EXPECT_EQ(console().seeds, (std::vector<std::uint32_t>{1'700'000'000, 1'700'000'007}));
}

TEST(Seeding, GamesInTheSameSecondDealTheSameCards) {
    // One wager and one hold line for each of the three games.
    resetConsole("5\n12345\n5\n12345\n5\n12345\n");
    const std::string first = dealtAt(1'700'000'000);
    EXPECT_EQ(cardMarker, 0);
    EXPECT_EQ(dealtAt(1'700'000'000), first);
    EXPECT_NE(dealtAt(1'700'000'001), first);
}

} // namespace
