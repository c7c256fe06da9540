// The coach's pay lookup: what one chip of wager pays for a hand, and its category, looked up
// from its ranks and whether all five suits agree. The table is filled once from the game's
// classifier and the outcome table (core/outcomes.h), so it pays what settlement pays.
#pragma once

#include <algorithm>

#include "core/hand_rank.h"
#include "core/state.h"

inline constexpr int rankCount = 13;       // rank 0 is the ace, 12 the king (cardNumber order)
inline constexpr int rankMultisets = 6188; // multisets of five ranks out of thirteen

// The share of a multiset's index contributed by rank r standing at place `slot` (0..4) of
// the multiset's ranks in nondecreasing order. The index of a multiset is the sum of the
// shares of its five places: 0 for five aces up to rankMultisets - 1 for five kings.
int rankShare(int rank, int slot);

// Five cards given by their ids (suit * rankCount + rank): their ranks in nondecreasing order,
// and whether all five share a suit. Inline, as --odds' sums read it for every deal.
inline bool sortedRanksOf(const int (&cards)[handSize], int (&ranks)[handSize]) {
    bool flush = true;
    for (int p = 0; p < handSize; ++p) {
        ranks[p] = cards[p] % rankCount;
        flush = flush && cards[p] / rankCount == cards[0] / rankCount;
    }
    std::sort(ranks, ranks + handSize);
    return flush;
}

// Pay per chip of the hands whose ranks form multiset `index`, flush or not.
int multisetPay(int index, bool flush);
// The category of those hands.
handCategory multisetCategory(int index, bool flush);

// Rank 0..12 of a rank symbol, or -1 when it is none of cardNumber.
int rankOf(char number);
