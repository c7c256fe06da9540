#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "core/state.h"
#include "game/game_start.h"
#include "game_prompts.h"
#include "scripted_console.h"

namespace {

const char *const dealt = "Ah Kd 7c 7s 2h";
// The dealer's next cards, taken by the replacements in position order.
const char *const replacements = "3d 4d 5d 6d 8d";

// The hand on each board of one game from the face-up hand to settlement: the face-up hand,
// one board per replaced card in position order, one after the replacements, one per reveal,
// one after the reveals, and the settlement.
using hands = std::vector<std::string>;

const hands noneReplaced = {
    "Ah Kd 7c 7s 2h", // face up
    "Ah Kd 7c 7s 2h", // after the (no) replacements
    "Ah Kd 7c 7s 2h", // after the (no) reveals
    "Ah Kd 7c 7s 2h", // settlement
};
const hands twoAndFourReplaced = {
    "Ah Kd 7c 7s 2h", // face up
    "Ah -- 7c 7s 2h", // card 2 replaced
    "Ah -- 7c -- 2h", // card 4 replaced
    "Ah -- 7c -- 2h", // after the replacements
    "Ah 3d 7c -- 2h", // card 2 revealed
    "Ah 3d 7c 4d 2h", // card 4 revealed
    "Ah 3d 7c 4d 2h", // after the reveals
    "Ah 3d 7c 4d 2h", // settlement
};
const hands twoFourAndFiveReplaced = {
    "Ah Kd 7c 7s 2h", "Ah -- 7c 7s 2h", "Ah -- 7c -- 2h", "Ah -- 7c -- --", "Ah -- 7c -- --",
    "Ah 3d 7c -- --", "Ah 3d 7c 4d --", "Ah 3d 7c 4d 5d", "Ah 3d 7c 4d 5d", "Ah 3d 7c 4d 5d",
};
const hands allButTwoReplaced = {
    "Ah Kd 7c 7s 2h", "-- Kd 7c 7s 2h", "-- Kd -- 7s 2h", "-- Kd -- -- 2h",
    "-- Kd -- -- --", "-- Kd -- -- --", "3d Kd -- -- --", "3d Kd 4d -- --",
    "3d Kd 4d 5d --", "3d Kd 4d 5d 6d", "3d Kd 4d 5d 6d", "3d Kd 4d 5d 6d",
};
const hands allButFiveReplaced = {
    "Ah Kd 7c 7s 2h", "-- Kd 7c 7s 2h", "-- -- 7c 7s 2h", "-- -- -- 7s 2h",
    "-- -- -- -- 2h", "-- -- -- -- 2h", "3d -- -- -- 2h", "3d 4d -- -- 2h",
    "3d 4d 5d -- 2h", "3d 4d 5d 6d 2h", "3d 4d 5d 6d 2h", "3d 4d 5d 6d 2h",
};
const hands allReplaced = {
    "Ah Kd 7c 7s 2h", "-- Kd 7c 7s 2h", "-- -- 7c 7s 2h", "-- -- -- 7s 2h", "-- -- -- -- 2h",
    "-- -- -- -- --", "-- -- -- -- --", "3d -- -- -- --", "3d 4d -- -- --", "3d 4d 5d -- --",
    "3d 4d 5d 6d --", "3d 4d 5d 6d 8d", "3d 4d 5d 6d 8d", "3d 4d 5d 6d 8d",
};

// Plays one game with the hold word and checks every board after the deal.
void expectBoards(const std::string &word, const hands &expected, int replaced) {
    SCOPED_TRACE("hold word " + word);
    resetConsole("5\n" + word + "\n", randomsFor(std::string(dealt) + " " + replacements));
    gameStart();

    std::vector<boardView> boards = capturedBoards();
    ASSERT_FALSE(boards.empty());
    boards.erase(boards.begin()); // the deal
    hands shown;
    for (const boardView &b : boards) {
        shown.push_back(b.hand);
    }
    EXPECT_EQ(shown, expected);
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards[0].below, holdPrompt);
    EXPECT_EQ(console().sleeps, replaced);
    EXPECT_EQ(console().randomDraws, 10 + 2 * replaced);
    // Each pause comes right before the board that shows the revealed card.
    const std::vector<consoleEvent> &events = console().events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i] == consoleEvent::sleep) {
            ASSERT_LT(i + 1, events.size());
            EXPECT_EQ(events[i + 1], consoleEvent::clear);
        }
    }
}

TEST(Hold, DigitsAmongTheFirstFiveCharactersHoldTheirCards) {
    const struct {
        const char *word;
        const hands &boards;
        int replaced;
    } cases[] = {
        {"12345", noneReplaced, 0},
        {"54321", noneReplaced, 0},
        {"5432112", noneReplaced, 0},
        {"135", twoAndFourReplaced, 2},
        {"\n\n  135", twoAndFourReplaced, 2}, // Enter alone is not an entry
        {"31", twoFourAndFiveReplaced, 3},
        {"2222", allButTwoReplaced, 4},
        {"abcd5", allButFiveReplaced, 4},
        {"0", allReplaced, 5},
        {"x", allReplaced, 5},
        {"678", allReplaced, 5},
        {"abcde1", allReplaced, 5}, // the 1 is the sixth character
    };
    for (const auto &c : cases) {
        expectBoards(c.word, c.boards, c.replaced);
    }
}

TEST(Hold, RestOfTheHoldLineReachesTheNextGamesWager) {
    resetConsole("5\n135 7\n12345\n", randomsFor(std::string(dealt) + " 3d 4d Jh Jd Qc Qs Kh"));
    gameStart();
    EXPECT_EQ(pendingInput(), " 7\n12345\n");
    EXPECT_EQ(chips, 45);
    const std::size_t firstGame = capturedBoards().size();

    gameStart();
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_GE(boards.size(), firstGame + 2);
    EXPECT_EQ(boards[firstGame].wager, "5"); // the deal still shows the last wager
    EXPECT_EQ(boards[firstGame].below, wagerPrompt);
    EXPECT_EQ(boards[firstGame + 1].wager, "7"); // taken without a further line
    EXPECT_EQ(boards[firstGame + 1].below, holdPrompt);
    EXPECT_EQ(chips, 38 + 7 * 2); // two pairs
}

} // namespace
