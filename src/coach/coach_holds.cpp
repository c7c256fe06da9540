// Exact expected payouts of the 32 holds: each hold's chances of every final category under
// the dealer's replacements (hold_outcomes.cpp says how they are counted), paid at
// settlement's multipliers.
#include "coach/coach_holds.h"

#include <algorithm>
#include <bit>

#include "coach/hold_outcomes.h"

// Prices each of the 32 masks independently from the hand's card numbers, then leaves the choice
// between them to two separate rules. First tiesWithBest keeps the holds within a tolerance of the
// highest value, then holdBefore orders those, so rounding noise never picks the winner. A hand
// with an undealt card yields all zeros; bestHold then sees 32 equal holds and returns 0.
holdValues coachHolds(const playerCards (&hand)[handSize]) {
    holdValues values{};
    int cards[handSize];
    if (!cardIdsOf(hand, cards)) {
        return values;
    }
    for (int hold = 0; hold < holdCount; ++hold) {
        values[static_cast<std::size_t>(hold)] = payOf(holdOutcomes(cards, hold));
    }
    return values;
}

bool worthTheSame(double value, double higher) {
    // The margin stays at 1e-9 up to one chip and grows above it: for 50 chips it is 5e-8.
    return value >= higher - 1e-9 * std::max(1.0, higher);
}

bool tiesWithBest(const holdValues &values, int hold) {
    const double highest = *std::max_element(values.begin(), values.end());
    return worthTheSame(values[static_cast<std::size_t>(hold)], highest);
}

bool holdBefore(int a, int b) {
    const int keptA = std::popcount(static_cast<unsigned>(a));
    const int keptB = std::popcount(static_cast<unsigned>(b));
    if (keptA != keptB) {
        return keptA < keptB;
    }
    // The lowest differing bit is the first differing position: 9 against 6 gives 15, so position
    // 0 decides for 9. Equal masks give 32 and return false, the strict ordering std::sort needs.
    const int differ = std::countr_zero(static_cast<unsigned>(a ^ b));
    return differ < handSize && ((a >> differ) & 1) != 0;
}

const std::array<int, holdCount> &holdsInOrder() {
    static const std::array<int, holdCount> order = [] {
        std::array<int, holdCount> holds{};
        for (int h = 0; h < holdCount; ++h) {
            holds[static_cast<std::size_t>(h)] = h;
        }
        std::sort(holds.begin(), holds.end(), holdBefore);
        return holds;
    }();
    return order;
}

int bestHold(const holdValues &values) {
    int best = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (tiesWithBest(values, hold) && (best < 0 || holdBefore(hold, best))) {
            best = hold;
        }
    }
    return best;
}

std::string holdDigits(int hold) {
    std::string digits;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            digits += static_cast<char>('1' + p);
        }
    }
    return digits;
}
