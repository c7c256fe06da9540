// The session-best play: the deal chances the solver counts with against a walk through the
// dealer's rule, the next start's worth against a walk over every replacement, and the
// shipped solution against one pass of the optimality equation and a simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "coach/hold_outcomes.h"
#include "coach/odds_simulation.h"
#include "coach/odds_tables.h"
#include "coach/session.h"
#include "coach_hand.h"
#include "core/dealer.h"
#include "odds_fixture.h"

namespace {

// The chance that the dealer, filling position p of `cards`, deals each card: every first
// draw (suit, rank) is fed to it, and the draws it takes at once are the cards it can deal;
// the others it draws again, so each card it takes has 1 / (52 - those it refuses).
int refusedAt(const int (&cards)[handSize], int p, bool (&takes)[deckSize]) {
    int refused = 0;
    for (int id = 0; id < deckSize; ++id) {
        int trial[handSize];
        std::copy(std::begin(cards), std::end(cards), std::begin(trial));
        const int fallback = [&] { // a card below p is none of: taken on any later attempt
            for (int c = 0;; ++c) {
                if (std::find(trial, trial + p, c) == trial + p) {
                    return c;
                }
            }
        }();
        int calls = 0;
        auto source = [&]() -> unsigned {
            const int call = calls++;
            const int c = call < 2 ? id : fallback;
            return static_cast<unsigned>(call % 2 == 0 ? c / 13 : c % 13);
        };
        dealerDrawAt(trial, p, source);
        takes[id] = trial[p] == id && calls == 2;
        refused += takes[id] ? 0 : 1;
    }
    return refused;
}

// Walks the first `depth` cards dealt from `marker` through the dealer, adding up the chance
// of each prefix and checking it against the model's count of deals that begin with it.
void walkPrefixes(int (&cards)[handSize], int marker, int distinctBelow, int n, int depth,
                  double chance, int upper, int lower, double &total, int &prefixes) {
    if (n == depth) {
        // The model: U (5 - m cards) distinct and off the d old cards, the cards after the
        // wrap distinct among themselves, every such deal as likely.
        const double completions = [&] {
            double c = 1;
            for (int i = upper; i < handSize - marker; ++i) {
                c *= deckSize - distinctBelow - i;
            }
            for (int i = lower; i < marker; ++i) {
                c *= deckSize - i;
            }
            return c;
        }();
        EXPECT_NEAR(chance, completions / sessionDealsFrom(marker, distinctBelow), 1e-12 * chance);
        total += chance;
        ++prefixes;
        return;
    }
    const int p = (marker + n) % handSize;
    bool takes[deckSize];
    const int refused = refusedAt(cards, p, takes);
    const int saved = cards[p];
    for (int id = 0; id < deckSize; ++id) {
        if (takes[id]) {
            cards[p] = id;
            const bool isUpper = p >= marker;
            walkPrefixes(cards, marker, distinctBelow, n + 1, depth, chance / (deckSize - refused),
                         upper + (isUpper ? 1 : 0), lower + (isUpper ? 0 : 1), total, prefixes);
        }
    }
    cards[p] = saved;
}

TEST(SessionDeal, ChancesFromEachMarkerAgreeWithTheDealersRule) {
    // The old hand holds identical cards: below markers 2 to 4 there are fewer distinct
    // cards than positions. Three cards are walked, past the wrap from markers 3 and 4.
    const struct {
        int marker;
        int distinct;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    for (const auto &c : cases) {
        idHand old = idsOf("Ah Ah Kd Ah 7c");
        double total = 0;
        int prefixes = 0;
        walkPrefixes(old.ids, c.marker, c.distinct, 0, 3, 1.0, 0, 0, total, prefixes);
        EXPECT_NEAR(total, 1.0, 1e-9) << c.marker;
        // Distinct first cards from the marker up, off the old ones; after the wrap any.
        const int upper = std::min(3, handSize - c.marker);
        double expected = 1;
        for (int i = 0; i < upper; ++i) {
            expected *= deckSize - c.distinct - i;
        }
        for (int i = 0; i < 3 - upper; ++i) {
            expected *= deckSize - i;
        }
        EXPECT_EQ(prefixes, static_cast<int>(expected)) << c.marker;
    }
}

// The expected worth of the next start by walking every replacement the dealer can deal.
double walkedNextWorth(const sessionWorth &w, int (&cards)[handSize], int hold, int p) {
    while (p < handSize && ((hold >> p) & 1) != 0) {
        ++p;
    }
    if (p == handSize) {
        const int last = std::bit_width(static_cast<unsigned>(~hold & 31)) - 1;
        const int next = markerAfter(last);
        return startWorth(w, next, cards, next);
    }
    bool takes[deckSize];
    const int refused = refusedAt(cards, p, takes);
    const int saved = cards[p];
    double sum = 0;
    for (int id = 0; id < deckSize; ++id) {
        if (takes[id]) {
            cards[p] = id;
            sum += walkedNextWorth(w, cards, hold, p + 1);
        }
    }
    cards[p] = saved;
    return sum / (deckSize - refused);
}

TEST(SessionWorth, NextStartAgreesWithAWalkOverEveryReplacement) {
    const sessionWorth &w = shippedSession().worth;
    // Holds that leave the marker at 2 to 4 with kept cards below it, identical ones too,
    // and replacements that can copy a kept card above them.
    const struct {
        const char *hand;
        const char *kept; // positions kept, as typed
    } cases[] = {
        {"Ah Kd Qs Jc 9h", "15"},   // marker 4 after the draw, Ah below it
        {"Ah Kd Qs Jc 9h", "245"},  // replaced 1 and 3: the card at 1 may copy Kd
        {"Ah Ah Kd 7c 7c", "1235"}, // two identical aces below the new marker 4
        {"7c 2d 7c 9s 9s", "35"},   // replaced 1, 2, 4 up to marker 4: copies of the 7c at 3
        {"2h 3h 4h 5h 6h", "1245"}, // only 3 replaced: marker 3
        {"Kd Kd 5c 5c 5c", "2345"}, // only 1 replaced, copies of Kd above it
    };
    for (const auto &c : cases) {
        idHand h = idsOf(c.hand);
        int hold = 0;
        for (const char *k = c.kept; *k != 0; ++k) {
            hold |= 1 << (*k - '1');
        }
        EXPECT_NEAR(nextStartWorth(w, h.ids, hold, 0), walkedNextWorth(w, h.ids, hold, 0), 1e-12)
            << c.hand << " hold " << c.kept;
    }
    // Holding all five keeps the deal's start and the cards below it.
    const idHand h = idsOf("Ah Ah Kd Ah 7c");
    for (int m = 0; m < handSize; ++m) {
        EXPECT_DOUBLE_EQ(nextStartWorth(w, h.ids, 31, m), startWorth(w, m, h.ids, m)) << m;
    }
}

// One pass of the optimality equation with the shipped worth: every state's residual lies
// in the shipped bracket, and the bracket is narrow.
TEST(SessionWorth, ShippedValuesSolveTheOptimalityEquation) {
    const sessionSolution &s = shippedSession();
    EXPECT_LT(s.high - s.low, 1e-4);
    EXPECT_LE(s.low, s.high);
    const sessionSums sums = sessionPass(tables(), s.worth, threads());
    // The widest coach lines rest on this figure: the pass works it out again.
    EXPECT_EQ(sums.differingTop, s.differingTop);
    const auto residual = [&](int m, const int *ids, int d) {
        return nextDealValue(sums, m, ids, d) - startWorth(s.worth, m, ids, d);
    };
    const double tolerance = 1e-9;
    EXPECT_NEAR(residual(0, nullptr, 0), sessionGain(s), (s.high - s.low) / 2 + tolerance);
    std::mt19937 random(23);
    for (int i = 0; i < 4000; ++i) {
        const int m = 1 + static_cast<int>(random() % 4);
        int ids[handSize];
        for (int p = 0; p < m; ++p) {
            ids[p] = static_cast<int>(random() % deckSize); // identical cards too
        }
        const double r = residual(m, ids, m);
        EXPECT_GE(r, s.low - tolerance) << m << " " << ids[0];
        EXPECT_LE(r, s.high + tolerance) << m << " " << ids[0];
    }
}

TEST(SessionWorth, SimulationOfTheSessionBestPlayAgreesWithTheGain) {
    const sessionSolution &s = shippedSession();
    const simulatedOdds sim = simulateRealGame(tables(), 40, 25000, threads(), nullptr, &s.worth);
    EXPECT_GT(sim.standardError, 0);
    EXPECT_LT(std::abs(sim.perfect - sessionGain(s)), 3 * sim.standardError)
        << sim.perfect << " +/- " << sim.standardError;
}

} // namespace
