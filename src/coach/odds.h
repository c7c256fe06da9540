// The machine's return per chip staked, exact, over every fresh deal: five distinct cards
// dealt from position 0 up, each uniform over the cards that differ from those below it, as
// the dealer deals when it starts at position 0. Every ordered deal has the same chance.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "coach/odds_tables.h"

inline constexpr std::int64_t orderedDeals = 311875200; // 52 * 51 * 50 * 49 * 48

// Sums over a set of deals, each deal counted with its weight (how many ordered deals it
// stands for: the deals that differ from it only by renaming suits its cards do not use).
struct dealSums {
    std::int64_t deals = 0;
    double perfect = 0; // the best hold's value (the coach's choice)
    double drawAll = 0; // drawing all five
    double habit = 0;   // the casino player's hold (habitHold)
};

// How the best holds of those deals end, for the chance of each final category.
struct outcomeTally {
    std::vector<std::int64_t> byShape; // best hold keeps three cards or fewer: by its shape
    // Best hold keeps four: the ways of its drawn card to make each category, by the number
    // of distinct cards below the replaced position (the card is one of 52 less them).
    std::int64_t byFour[handSize][outcomeCount] = {};
    std::int64_t byFive[outcomeCount] = {}; // best hold keeps all five
};

struct exactOdds {
    std::int64_t deals = 0;
    double perfect = 0;
    double drawAll = 0;
    double habit = 0;
    outcomeChances perfectOutcomes{}; // the final category under perfect play
};

// A casino player's hold: a paying hand (two pairs or better) whole; else the two cards of a
// pair; else four cards of one suit; else none.
int habitHold(const oddsTables &tables, const int (&cards)[handSize]);

// Adds every deal that starts with the distinct cards of `prefix` (its first cards, in
// position order), counted `weight` times each. The later cards are taken up to renaming
// the suits the deal has not used yet, each weighted by the renamings it stands for.
void tallyDeals(const oddsTables &tables, std::span<const int> prefix, std::int64_t weight,
                dealSums &sums, outcomeTally &outcomes);

// The figures per ordered deal of the sums and the outcomes.
exactOdds oddsOf(const oddsTables &tables, const dealSums &sums, const outcomeTally &outcomes);

// Every fresh deal on `threads` threads. While they work, the calling thread reports
// progress (deals' share done, 0 to 1) as each group of deals is done, when `progress` is set.
exactOdds freshDealOdds(const oddsTables &tables, int threads,
                        const std::function<void(double)> &progress);
