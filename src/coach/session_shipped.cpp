// The shipped solution: the solver's output, generated data (session_worth.inc).
#include "coach/session.h"

#include <cstddef>

#include "coach/hold_outcomes.h"

const sessionSolution &shippedSession() {
    // Built once, on the first call, even when several threads arrive together; every later call
    // returns the same object.
    static const sessionSolution solution = [] {
        sessionSolution s =
#include "coach/session_worth.inc"
            ;
        // The deck sums are derived from the other parts, so they are filled before anyone can see
        // the solution.
        fillDeckSums(s.worth);
        return s;
    }();
    return solution;
}

holdValues shippedStartWorths(const playerCards (&hand)[handSize], int marker) {
    holdValues worths{};
    int ids[handSize];
    // An undealt card leaves every hold's worth at its initial value.
    if (!cardIdsOf(hand, ids)) {
        return worths;
    }
    for (int hold = 0; hold < holdCount; ++hold) {
        worths[static_cast<std::size_t>(hold)] =
            nextStartWorth(shippedSession().worth, ids, hold, marker);
    }
    return worths;
}
