// What the tests of the odds engine and the session solver share: the worker count, the holds'
// tables (built once per test program) and a hand's cards as the engine's card ids.
#pragma once

#include <algorithm>
#include <string_view>
#include <thread>

#include "coach/hold_outcomes.h"
#include "coach/odds_tables.h"
#include "coach_hand.h"

inline int threads() { return static_cast<int>(std::max(2U, std::thread::hardware_concurrency())); }

inline const oddsTables &tables() {
    static const oddsTables t = buildOddsTables(threads());
    return t;
}

struct idHand {
    int ids[handSize];
};

inline idHand idsOf(std::string_view text) {
    const coachHand h = handOf(text);
    idHand ids{};
    for (int p = 0; p < handSize; ++p) {
        ids.ids[p] = cardIdOf(h.cards[p]);
    }
    return ids;
}
