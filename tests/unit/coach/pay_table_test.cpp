// The coach's pay table against the game's classifier on every hand it can be asked about.
#include <gtest/gtest.h>

#include "coach/pay_table.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "screen_texts.h"

namespace {

constexpr int deckSize = 52;

// What the table pays for a hand of dealt cards: its ranks counted into a multiset index,
// share by share from the lowest rank up, and whether all five suits agree.
int tablePay(const playerCards (&hand)[handSize]) {
    int counts[rankCount] = {};
    bool flush = true;
    for (const playerCards &c : hand) {
        ++counts[rankOf(c.number)];
        flush = flush && c.suit == hand[0].suit;
    }
    int index = 0;
    int slot = 0;
    for (int r = 0; r < rankCount; ++r) {
        for (int n = 0; n < counts[r]; ++n) {
            index += rankShare(r, slot++);
        }
    }
    return multisetPay(index, flush);
}

// Every multiset of five cards: the 2,598,960 hands of distinct cards and the hands with
// identical cards, which a draw can deal.
TEST(CoachPay, AgreesWithTheClassifierOnEveryMultisetOfFiveCards) {
    playerCards hand[handSize] = {};
    const auto put = [&](int slot, int id) {
        hand[slot] = playerCards{cardSuit[id / 13], cardNumber[id % 13], 0};
    };
    int hands = 0;
    int wrong = 0;
    for (int a = 0; a < deckSize; ++a) {
        put(0, a);
        for (int b = a; b < deckSize; ++b) {
            put(1, b);
            for (int c = b; c < deckSize; ++c) {
                put(2, c);
                for (int d = c; d < deckSize; ++d) {
                    put(3, d);
                    for (int e = d; e < deckSize; ++e) {
                        put(4, e);
                        ++hands;
                        if (tablePay(hand) != outcomeOf(rankHand(hand)).multiplier) {
                            ADD_FAILURE() << a << " " << b << " " << c << " " << d << " " << e;
                            if (++wrong == 10) {
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(hands, 3819816); // C(56, 5)
}

TEST(CoachPay, ReadsNeitherPositionsNorWhichSuits) {
    playerCards straight[handSize] = {
        {5, '6', 0}, {3, '2', 0}, {4, '5', 0}, {6, '3', 0}, {3, '4', 0}};
    EXPECT_EQ(tablePay(straight), screenText::outcome::straight.multiplier);
    playerCards flush[handSize] = {{6, 'K', 0}, {6, '2', 0}, {6, '9', 0}, {6, 'K', 0}, {6, '4', 0}};
    EXPECT_EQ(tablePay(flush), screenText::outcome::flush.multiplier);
}

} // namespace
