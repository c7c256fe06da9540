// The practice tally of coach mode: how many hands were played as the coach advised, what the
// others gave away against the best hold, and what the hands won against what the best holds
// would have been expected to win on the same deals.
#pragma once

#include "coach/coach_holds.h"

struct practiceTally {
    int hands = 0;           // hands settled
    int advised = 0;         // of them, played with the best hold or one that ties with it
    double givenAway = 0;    // chips: the best hold's value less the kept one's, summed
    long long won = 0;       // chips paid at settlement
    double bestExpected = 0; // chips: the best play's expectation of every hand, summed
    long long staked = 0;    // chips: the wagers, summed
};

// Counts one settled hand: the values of its holds as dealt (the session values: payout plus
// the next start's worth), the hold kept (bit p: position p), the wager, the chips settlement
// paid, and what the best play is expected to win per chip staked (the session's gain).
void countHand(practiceTally &tally, const holdValues &values, int held, int wager, long long paid,
               double expectedPerChip);
