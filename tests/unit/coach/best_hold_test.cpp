// Choosing the best hold and naming holds.
#include <gtest/gtest.h>

#include "coach/coach_holds.h"
#include "coach_hand.h"
#include "screen_texts.h"

namespace {

const double fourOfAKind = screenText::outcome::fourOfAKind.multiplier;

holdValues flat(double value) {
    holdValues v{};
    v.fill(value);
    return v;
}

TEST(BestHold, HighestValueWinsAndTiesGoToFewestCardsThenFirstPositions) {
    holdValues v = flat(1.0);
    EXPECT_EQ(bestHold(v), 0); // all equal: draw all five
    v[0b01001] = 2.0;
    v[0b00110] = 2.0;
    EXPECT_EQ(bestHold(v), 0b01001); // positions 1 4 before 2 3
    v[0b00111] = 2.0 + 1e-6;
    EXPECT_EQ(bestHold(v), 0b00111); // more cards, but worth more
    v[0b10000] = 2.0 + 1e-6 - 1e-13;
    EXPECT_EQ(bestHold(v), 0b10000); // within rounding of the highest: fewer cards
    v[0b01000] = 2.0 + 1e-6 - 2e-13;
    EXPECT_EQ(bestHold(v), 0b01000); // same count: position 4 before position 5
}

TEST(HoldDigits, KeptPositionsAsTheyAreTyped) {
    EXPECT_EQ(holdDigits(0), "");
    EXPECT_EQ(holdDigits(0b01101), "134");
    EXPECT_EQ(holdDigits(0b10000), "5");
    EXPECT_EQ(holdDigits(31), "12345");
}

// Four of a kind with its kicker last: a replacement at position 4 differs from the four
// below it, so it always stays four of a kind; drawing the kicker is as good as standing,
// and takes fewer cards.
TEST(CoachHolds, FourOfAKindKickerLast) {
    const holdValues v = coachHolds(handOf("8h 8d 8c 8s 3h").cards);
    EXPECT_DOUBLE_EQ(v[0b11111], fourOfAKind);
    EXPECT_DOUBLE_EQ(v[0b01111], fourOfAKind);
    EXPECT_EQ(bestHold(v), 0b01111);
}

// With the kicker first, the replacement at position 0 is compared with nothing: in 4 of 52
// draws it is a copy of a kept eight, and five eights pay nothing. Standing is better.
TEST(CoachHolds, FourOfAKindKickerFirst) {
    const holdValues v = coachHolds(handOf("3h 8h 8d 8c 8s").cards);
    EXPECT_DOUBLE_EQ(v[0b11110], fourOfAKind * 48 / 52);
    EXPECT_EQ(bestHold(v), 0b11111);
}

TEST(CoachHolds, AHandWithACardNotDealtIsWorthNothing) {
    coachHand h = handOf("8h 8d 8c 8s 3h");
    h.cards[2] = playerCards{};
    EXPECT_EQ(coachHolds(h.cards), holdValues{});
    h.cards[2] = playerCards{7, 'K', 0};
    EXPECT_EQ(coachHolds(h.cards), holdValues{});
}

} // namespace
