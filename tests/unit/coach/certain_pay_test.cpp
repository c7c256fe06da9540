// Which holds pay the same on every draw: all five kept always; four kept when no card the
// dealer can put in the fifth place changes the pay; fewer never.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "coach/certain_pay.h"
#include "coach_hand.h"

namespace {

// Holds as masks: bit p keeps the card at position p, 0b01111 keeps cards 1 to 4.
std::uint32_t holdsOf(std::initializer_list<int> holds) {
    std::uint32_t mask = 0;
    for (const int hold : holds) {
        mask |= std::uint32_t{1} << hold;
    }
    return mask;
}

TEST(CertainHolds, AllFiveAndTheFourThatNoDrawChanges) {
    const struct {
        const char *hand;
        std::uint32_t certain;
    } cases[] = {
        // The four eights stay four of a kind whatever comes at position 5; keeping the kicker
        // and three eights, the fourth eight or a second 3 changes the hand.
        {"8h 8d 8c 8s 3h", holdsOf({31, 0b01111})},
        // Every four of the royal flush can get it back or not.
        {"Xs Js Qs Ks As", holdsOf({31})},
        // No four of these can make more than a pair, which pays nothing.
        {"2h 7d 9c Js 4h", holdsOf({31, 0b01111, 0b10111, 0b11011, 0b11101, 0b11110})},
        // The four hearts make a flush or nothing; any other four, nothing.
        {"2h 7h 9h Jh 4c", holdsOf({31, 0b10111, 0b11011, 0b11101, 0b11110})},
        // Keeping the pair, a second pair or three of a kind can come; dropping a five,
        // nothing more than a pair. The replacement at position 1 is drawn from all 52 and
        // may be the 5d kept above it: still one pair.
        {"5h 5d 9c Js 2h", holdsOf({31, 0b11101, 0b11110})},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(certainHolds(handOf(c.hand).cards), c.certain) << c.hand;
    }
}

TEST(CertainHolds, NoneForAHandNotDealt) {
    const playerCards notDealt[handSize] = {};
    EXPECT_EQ(certainHolds(notDealt), 0U);
}

} // namespace
