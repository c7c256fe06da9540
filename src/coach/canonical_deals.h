// Every fresh deal, suit-canonical: the exact figures over all ordered deals of five distinct
// cards visit each deal up to a change of the suits not used yet once, weighted by how many
// deals it stands for.
#pragma once

#include <bit>
#include <cstdint>

#include "coach/hold_outcomes.h"
#include "coach/pay_table.h"
#include "core/state.h"

// Deals cards from position p on (cards below p dealt, their ids in dealt and their suits in
// suitsUsed): any card that differs from those dealt, but of the suits not used yet only the
// lowest, standing for each of them. Calls onDeal(cards, weight) for every whole hand.
template <class OnDeal>
void completeCanonicalDeals(int (&cards)[handSize], int p, std::uint64_t dealt, unsigned suitsUsed,
                            std::int64_t weight, OnDeal &onDeal) {
    if (p == handSize) {
        onDeal(cards, weight);
        return;
    }
    const unsigned unused = ~suitsUsed & ((1U << suitCount) - 1);
    for (int s = 0; s < suitCount; ++s) {
        const bool used = ((suitsUsed >> s) & 1U) != 0;
        if (!used && s != std::countr_zero(unused)) {
            continue;
        }
        const std::int64_t w = used ? weight : weight * std::popcount(unused);
        for (int r = 0; r < rankCount; ++r) {
            const int id = s * rankCount + r;
            if (((dealt >> id) & 1U) == 0) {
                cards[p] = id;
                completeCanonicalDeals(cards, p + 1, dealt | (std::uint64_t{1} << id),
                                       suitsUsed | (1U << s), w, onDeal);
            }
        }
    }
}
