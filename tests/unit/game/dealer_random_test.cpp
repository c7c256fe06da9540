// The dealer on the real consoles' random source. std::mt19937's sequence is fixed by the
// language standard, so these hands are the same on every platform and compiler.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "card_notation.h"
#include "console/console.h"
#include "core/state.h"
#include "game/card_generator.h"

namespace {

std::string dealFromZero(std::uint32_t seed) {
    resetState();
    consoleSeedRandom(seed);
    for (int call = 0; call < handSize; ++call) {
        cardGenerator();
    }
    for (playerCards &c : card) {
        c.hide = 0; // the dealer deals face down; the notation shows a face-down card as "--"
    }
    return handText();
}

TEST(DealerRandom, OneSeedAlwaysDealsTheSameHand) {
    EXPECT_EQ(dealFromZero(1700000000), "8c Jc 4d Ad 7h");
    EXPECT_EQ(dealFromZero(0), "3h 4d 5s Ks 5d");
}

TEST(DealerRandom, SourceIsTheStandardMersenneTwister) {
    consoleSeedRandom(5489);
    std::uint32_t value = 0;
    for (int n = 0; n < 10000; ++n) {
        value = consoleRandom();
    }
    EXPECT_EQ(value, 4123659995U); // the value the C++ standard gives for this draw
}

TEST(DealerRandom, ReseedingRestartsTheSequence) {
    const std::string first = dealFromZero(42);
    EXPECT_EQ(dealFromZero(42), first);
    EXPECT_NE(dealFromZero(43), first);
}

} // namespace
