#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "card_notation.h"
#include "core/hand_rank.h"
#include "core/state.h"

namespace {

TEST(Forin, SearchesExactlyFiveCharacters) {
    EXPECT_EQ(forin('2', "23456"), 1);
    EXPECT_EQ(forin('6', "23456"), 1);
    EXPECT_EQ(forin('7', "23456"), 0);
    EXPECT_EQ(forin('K', "AAAAAK"), 0);
    EXPECT_EQ(forin('\0', "23456"), 0); // the terminator after the fifth is not searched
}

handCategory rankOf(const char *text) {
    setHand(text);
    return rankHand(card);
}

// Hands beyond the settlement table: order of cards, wrap-around, identical cards.
TEST(RankHand, Cases) {
    const struct {
        const char *hand;
        handCategory category;
    } cases[] = {
        {"Jh Qh Kh Ah Xh", handCategory::royalFlush},
        {"5h 4d 3c 2s Ah", handCategory::straight},
        {"9h Xd Jc Qs Kh", handCategory::straight},
        {"Kh Ah 2d 3c 4s", handCategory::nothing},
        {"Ah Xd Jc Qs Qh", handCategory::onePair},
        {"As Ks Qs Js 9s", handCategory::flush},
        {"Ah Ah Ad Ac As", handCategory::nothing},     // five of one rank
        {"Ah Ah Ah Ah Ah", handCategory::flush},       // five identical cards
        {"Ah Ah Ah Ah Kh", handCategory::fourOfAKind}, // before the flush row
        {"7c 7c 2d 9h Js", handCategory::onePair},
        {"7c 7c 7c 9h Js", handCategory::threeOfAKind},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rankOf(c.hand), c.category) << c.hand;
    }
}

TEST(RankHand, AllHandsOfFiveDistinctCardsHaveThePokerFrequencies) {
    std::array<std::int64_t, 10> counts{};
    playerCards hand[handSize] = {};
    const auto fill = [&](int slot, int i) {
        hand[slot] = playerCards{static_cast<char>(3 + i / 13), cardNumber[i % 13], 0};
    };
    for (int a = 0; a < 52; ++a) {
        fill(0, a);
        for (int b = a + 1; b < 52; ++b) {
            fill(1, b);
            for (int c = b + 1; c < 52; ++c) {
                fill(2, c);
                for (int d = c + 1; d < 52; ++d) {
                    fill(3, d);
                    for (int e = d + 1; e < 52; ++e) {
                        fill(4, e);
                        ++counts[static_cast<std::size_t>(rankHand(hand))];
                    }
                }
            }
        }
    }
    const std::array<std::int64_t, 10> expected = {
        4,       // royal flush
        36,      // straight flush
        624,     // four of a kind
        3744,    // full house
        5108,    // flush
        10200,   // straight
        54912,   // three of a kind
        123552,  // two pairs
        1098240, // one pair
        1302540, // nothing
    };
    EXPECT_EQ(counts, expected);
}

} // namespace
