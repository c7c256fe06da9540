// The coach: the expected payout of every hold of a hand under this game's own dealer and
// settlement, and the best of them.
#pragma once

#include <array>
#include <string>

#include "core/state.h"

// A hold is a mask of the positions kept: bit p set keeps the card at position p (the
// player types p + 1). Hold 0 draws all five cards; hold 31 keeps the whole hand.
inline constexpr int holdCount = 32;
using holdValues = std::array<double, holdCount>;

// The exact expected payout of every hold of the hand, in chips per chip of wager (multiply
// by the wager for chips). The cards not kept are replaced as the dealer replaces them: in
// increasing position, each drawn from all 52 until it differs from every card below it;
// the final hand is paid at settlement's multipliers. Every card must be dealt (suit code
// 3..6, rank from cardNumber); a hand with any other card gets 0 for every hold.
holdValues coachHolds(const playerCards (&hand)[handSize]);

// True when a value is worth as much as a higher one, per chip: within a billionth of a chip
// of it (relative, for values above one chip). The one tolerance of every tie: the coach's,
// --analyse's and --odds' (the values are worked out in floating point).
bool worthTheSame(double value, double higher);

// True when the hold is worth as much as the best (worthTheSame as the highest value).
bool tiesWithBest(const holdValues &values, int hold);

// True when hold a comes before hold b among holds of equal value: fewer cards kept, then
// the first position where the two differ is kept by a (hold 1 4 before 2 3).
bool holdBefore(int a, int b);

// Every hold in holdBefore's order: fewer cards kept first, then further left.
const std::array<int, holdCount> &holdsInOrder();

// The hold with the highest value. Holds that tie with the best (tiesWithBest) count as
// equal; of those, the one that keeps the fewest cards, then the one whose kept positions
// come first (hold 1 4 before 2 3).
int bestHold(const holdValues &values);

// The kept positions as the player types them, in increasing order: "134" for positions
// 0, 2 and 3; empty for hold 0.
std::string holdDigits(int hold);
