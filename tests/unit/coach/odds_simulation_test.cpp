// The real game's simulation for --odds against the game itself: the game's dealer on the
// real consoles' random source, the coach's best hold every game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>

#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/coach_holds.h"
#include "coach/hold_outcomes.h"
#include "coach/odds_simulation.h"
#include "console/console.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "game/card_generator.h"

namespace {

const oddsTables &tables() {
    static const oddsTables t =
        buildOddsTables(static_cast<int>(std::max(2U, std::thread::hardware_concurrency())));
    return t;
}

// What `games` games from a fresh start pay per chip when the game's dealer deals them
// (seeded once: the simulation reads one stream), the dealer's position and the last hand
// carried over, and holdOf(start) chooses the hold of the hand dealt from `start`.
template <class HoldOf> std::int64_t playedByTheGame(std::uint32_t seed, int games, HoldOf holdOf) {
    resetState();
    consoleSeedRandom(seed);
    std::int64_t paid = 0;
    for (int g = 0; g < games; ++g) {
        const int start = cardMarker;
        for (int n = 0; n < handSize; ++n) {
            cardGenerator();
        }
        const int hold = holdOf(start);
        for (int p = 0; p < handSize; ++p) {
            if (((hold >> p) & 1) == 0) {
                cardMarker = p;
                cardGenerator();
            }
        }
        paid += outcomeOf(rankHand(card)).multiplier;
    }
    return paid;
}

// The coach's best hold is played.
std::int64_t playedByTheGame(std::uint32_t seed, int games) {
    return playedByTheGame(seed, games, [](int) { return bestHold(coachHolds(card)); });
}

TEST(OddsSimulation, PlaysAsTheGameDealsAndTheCoachHolds) {
    for (const std::uint32_t seed : {1U, 2U, 99U}) {
        EXPECT_EQ(playSession(tables(), seed, 300), playedByTheGame(seed, 300)) << seed;
    }
}

// The same with the strategy chart and its session rules choosing the hold.
std::int64_t chartPlayedByTheGame(std::uint32_t seed, int games) {
    return playedByTheGame(seed, games, [](int start) {
        int ids[handSize];
        cardIdsOf(card, ids);
        return sessionChartPick(shippedChart(), shippedRules(), ids, start).hold;
    });
}

TEST(OddsSimulation, TheChartWithItsSessionRulesPlaysAsTheGameDeals) {
    for (const std::uint32_t seed : {1U, 5U}) {
        const simulatedOdds one =
            simulateChart(shippedChart(), &shippedRules(), tables(), 1, 2000, 1, seed);
        EXPECT_EQ(std::llround(one.perfect * 2000), chartPlayedByTheGame(seed, 2000)) << seed;
    }
    // Seeded from the first seed up, whatever the threads.
    const simulatedOdds a = simulateChart(shippedChart(), &shippedRules(), tables(), 6, 500, 1, 1);
    const simulatedOdds b = simulateChart(shippedChart(), &shippedRules(), tables(), 6, 500, 3, 1);
    EXPECT_EQ(a.perfect, b.perfect);
    EXPECT_EQ(a.standardError, b.standardError);
}

TEST(OddsSimulation, FiguresDoNotDependOnTheThreads) {
    const simulatedOdds one = simulateRealGame(tables(), 6, 200, 1, nullptr);
    const simulatedOdds three = simulateRealGame(tables(), 6, 200, 3, nullptr);
    EXPECT_EQ(one.games, 1200);
    EXPECT_EQ(one.perfect, three.perfect);
    EXPECT_EQ(one.standardError, three.standardError);
    std::int64_t paid = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        paid += playSession(tables(), seed, 200);
    }
    EXPECT_DOUBLE_EQ(one.perfect, static_cast<double>(paid) / 1200);
    EXPECT_GT(one.standardError, 0);
}

} // namespace
