#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "core/state.h"
#include "game/check_result.h"
#include "screen_texts.h"
#include "scripted_console.h"

namespace {

namespace o = screenText::outcome;

const std::string farewell{screenText::farewell};

// The chips after settlement are those before it plus the wager times the multiplier of the
// outcome's entry in the game's outcome table.
struct settlementCase {
    const char *hand;
    int wager;
    int chipsBefore; // after the stake
    const screenText::outcomeLine &outcome;
};

void expectSettles(const settlementCase &c) {
    SCOPED_TRACE(c.hand);
    resetConsole();
    setHand(c.hand);
    wager = c.wager;
    chips = c.chipsBefore;
    const std::optional<int> status = exitStatusOf(checkResult);
    const int chipsAfter = c.chipsBefore + c.wager * c.outcome.multiplier;
    const bool gameOver = chipsAfter == 0;
    EXPECT_EQ(chips, chipsAfter);
    EXPECT_EQ(wager, c.wager);
    EXPECT_EQ(handText(), c.hand);
    ASSERT_EQ(console().screens.size(), 2U);
    const boardView board = parseBoard(console().screens[1]);
    ASSERT_TRUE(board.valid);
    EXPECT_EQ(board.hand, c.hand);
    EXPECT_EQ(board.chips, std::to_string(c.chipsBefore)); // the payout is not drawn yet
    EXPECT_EQ(board.below, std::string(c.outcome.line) + (gameOver ? farewell : ""));
    if (gameOver) {
        EXPECT_EQ(status, 0);
        EXPECT_EQ(console().events,
                  (std::vector<consoleEvent>{consoleEvent::clear, consoleEvent::keepScreen,
                                             consoleEvent::exit}));
    } else {
        EXPECT_EQ(status, std::nullopt);
        EXPECT_EQ(console().events, std::vector<consoleEvent>{consoleEvent::clear});
    }
}

TEST(Settlement, PaysWagerTimesTheCategoryMultiplier) {
    const settlementCase cases[] = {
        {"Xs Js Qs Ks As", 10, 40, o::royalFlush},
        {"Ah 2h 3h 4h 5h", 2, 10, o::straightFlush},
        {"9c Xc Jc Qc Kc", 1, 0, o::straightFlush},
        {"7h 7d 7c 7s 2h", 2, 3, o::fourOfAKind},
        {"2h 2d 2c 3s 3h", 1, 0, o::fullHouse},
        {"Ah Kd 2c 3s 4h", 1, 5, o::nothing},
        {"Xs Jh Qs Ks As", 3, 7, o::straight},
        {"3d 4c 5s 6h 7h", 1, 0, o::straight},
        {"Jh Jd Jc Qs Kh", 4, 6, o::threeOfAKind},
        {"Jh Jd Qc Qs Kh", 5, 45, o::twoPairs}, // no card from ace to ten: no straight
        {"2h 2d 9c Ks Ah", 5, 45, o::onePair},  // no pair is paid
        {"Ah 2d 3c 4s 6h", 5, 45, o::nothing},
    };
    for (const settlementCase &c : cases) {
        expectSettles(c);
    }
}

TEST(Settlement, IdenticalCardsCountLikeAnyOtherCardOfTheirRank) {
    const settlementCase cases[] = {
        {"5h 2h 5h 7h 9h", 2, 8, o::flush},     // flush before the pair rows
        {"Kh Qh Jh Kh Qh", 1, 0, o::flush},     // no straight without A to ten
        {"Qh Kh Kh Qh Kh", 1, 0, o::fullHouse}, // full house before flush
        {"4h 4h 9d 9d Kc", 1, 4, o::twoPairs},  // two identical pairs
        {"Ah Ah Ad Ac As", 3, 7, o::nothing},   // five of a rank is no category
    };
    for (const settlementCase &c : cases) {
        expectSettles(c);
    }
}

TEST(Settlement, NoChipsLeftEndsTheRunWithTheFarewell) {
    const settlementCase cases[] = {
        {"2h 2d 9c Ks Ah", 5, 0, o::onePair},
        {"Ah 2d 3c 4s 6h", 10, 0, o::nothing},
        {"Ah Ah Ad Ac As", 1, 0, o::nothing},
    };
    for (const settlementCase &c : cases) {
        ASSERT_EQ(c.outcome.multiplier, 0) << c.hand << ": the hand pays nothing";
        expectSettles(c);
    }
}

TEST(YouLose, PrintsTheFarewellAndExitsWithZero) {
    resetConsole();
    EXPECT_EQ(exitStatusOf(youLose), 0);
    EXPECT_EQ(allOutput(), farewell);
    // The farewell goes out, and its screen stays on the terminal after the exit.
    EXPECT_EQ(console().events,
              (std::vector<consoleEvent>{consoleEvent::flush, consoleEvent::keepScreen,
                                         consoleEvent::exit}));
}

} // namespace
