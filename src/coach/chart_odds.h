// What a chart returns per chip staked, exact, over every fresh deal (as --odds counts
// perfect play), and the chart's derivation from those deals; and its return in the real
// game, by simulation, with the session rules.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "coach/chart.h"
#include "coach/odds_simulation.h"
#include "coach/odds_tables.h"

// The chart's goal: at most half a percent below perfect play's return (1.0447114).
inline constexpr double chartGoal = 1.0395;

// The fresh deals grouped by the set of patterns they match: for each group, how many
// ordered deals it holds and the sum over them of each matched pattern's hold value and of
// the best hold's.
struct chartGroup {
    std::uint64_t patterns = 0; // bit p: chartPattern p matches
    std::int64_t deals = 0;
    double best = 0;
    double value[patternCount] = {};
};

struct chartDeals {
    std::vector<chartGroup> groups; // in increasing order of `patterns`
    std::int64_t deals = 0;
    double perfect = 0; // sum of the best hold's values
};

// Every fresh deal on `threads` threads.
chartDeals freshChartDeals(const oddsTables &tables, int threads);

// The chart's return per chip over the deals: each deal plays the first line it matches.
double chartReturn(const chartDeals &deals, const std::vector<chartPattern> &chart);

// The order of lines that returns most, found by moving one line at a time to the place that
// raises the return most until no move does, from the order of the patterns' average values;
// then the lines dropped one at a time, the one that costs least first, while the return
// stays at or above `goal`. Every pattern is a candidate; drawing all five stays last, and is
// left out when the card at position 5, which matches every hand too, is a line.
// `trail` (when set) hears each chart tried and its return.
std::vector<chartPattern>
deriveChart(const chartDeals &deals, double goal,
            const std::function<void(const std::vector<chartPattern> &, double)> &trail);

// Where the next deal starts after a hold of a hand dealt from `marker`: the position after
// the last card replaced (0 to 4), or `marker` when all five are held.
int startAfter(int hold, int marker);

// The hold the chart with its session rules takes on a hand dealt from `marker`.
chartPick sessionChartPick(const std::vector<chartPattern> &chart, const sessionRules &rules,
                           const int (&cards)[handSize], int marker);

// Each line's worth: the average pay of its hold over the fresh deals that play it.
void chartLineWorths(const chartDeals &deals, const std::vector<chartPattern> &chart,
                     double (&worth)[patternCount]);

// `sessions` sessions of `games` games each, seeded seed, seed + 1, ..., playing the chart
// (with `rules` when set) in the real game.
simulatedOdds simulateChart(const std::vector<chartPattern> &chart, const sessionRules *rules,
                            const oddsTables &tables, int sessions, int games, int threads,
                            std::uint32_t seed);
