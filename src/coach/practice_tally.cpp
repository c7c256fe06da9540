/*
 * Adds one settled hand to the running totals, with per-chip values scaled to chips by the wager.
 */
#include "coach/practice_tally.h"

#include <cstddef>

void countHand(practiceTally &tally, const holdValues &values, int held, int wager, long long paid,
               double expectedPerChip) {
    const double best = values[static_cast<std::size_t>(bestHold(values))] * wager;
    ++tally.hands;
    // A tying hold counts as advised even when bestHold names another.
    if (tiesWithBest(values, held)) {
        ++tally.advised;
    } else {
        tally.givenAway += best - values[static_cast<std::size_t>(held)] * wager;
    }
    tally.won += paid;
    tally.staked += wager;
    tally.bestExpected += expectedPerChip * wager;
}
