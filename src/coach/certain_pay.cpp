// Keeping all five is certain. Keeping four, the one replacement is any of the 52 cards but
// the kept ones below its position, and each is tried. Replacing two or more is never
// certain: replacements of new ranks, all different, in mixed suits and making no straight
// leave the hand at what the kept cards make (nothing, one pair or three of a kind), while
// two replacements of a kept card's rank make three of a kind or better (or, with three of a
// kind kept, two of one new rank make a full house). With nothing kept, a royal flush and no
// pair can both come.
#include "coach/certain_pay.h"

#include "coach/pay_table.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"

namespace {

constexpr int keepAll = (1 << handSize) - 1;

// True when every card the dealer can put at `replaced`, the one position not kept, gives
// the same pay.
bool oneReplacementCertain(const playerCards (&hand)[handSize], int replaced) {
    playerCards drawn[handSize];
    for (int p = 0; p < handSize; ++p) {
        drawn[p] = hand[p];
    }
    int firstPay = -1;
    for (const char suit : cardSuit) {
        for (const char number : cardNumber) {
            bool below = false;
            for (int p = 0; p < replaced; ++p) {
                below = below || (hand[p].suit == suit && hand[p].number == number);
            }
            if (below) {
                continue; // the dealer draws again
            }
            drawn[replaced] = playerCards{suit, number, 0};
            const int pay = outcomeOf(rankHand(drawn)).multiplier;
            if (firstPay < 0) {
                firstPay = pay;
            } else if (pay != firstPay) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::uint32_t certainHolds(const playerCards (&hand)[handSize]) {
    for (const playerCards &c : hand) {
        if (rankOf(c.number) < 0 || c.suit < cardSuit[0] || c.suit > cardSuit[3]) {
            return 0;
        }
    }
    std::uint32_t certain = std::uint32_t{1} << keepAll;
    for (int replaced = 0; replaced < handSize; ++replaced) {
        if (oneReplacementCertain(hand, replaced)) {
            certain |= std::uint32_t{1} << (keepAll & ~(1 << replaced));
        }
    }
    return certain;
}
