// Every fresh deal, through the holds' tables: a deal's 32 hold values are lookups, the best
// is the coach's choice, and what it ends in is tallied by the shape of the hold (its
// chances are in the tables) or, for holds keeping four or five cards, counted on the spot.
// The work is split by the deals' first two cards, suits renamed in order of appearance.
#include "coach/odds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

#include "coach/canonical_deals.h"
#include "coach/work_progress.h"
#include "core/outcomes.h"

namespace {

// Averages play over all ordered deals while visiting one deal per renaming of suits, its weight
// standing for the others. freshDealOdds hands two-card prefixes to worker threads, tallyDeals
// completes each prefix into whole hands, and tallyDeal books every hand under three ways of
// playing it. Only oddsOf divides, so everything before it is a weighted sum. The money sums are
// floating point and kept per prefix, so their total does not depend on which thread took which
// prefix; the outcome tallies are whole numbers and are kept per thread.
void tallyDeal(const oddsTables &t, const int (&cards)[handSize], std::int64_t weight,
               dealSums &sums, outcomeTally &outcomes) {
    double values[holdCount];
    tableHoldValues(t, cards, values);
    const int best = bestOf(values);
    const auto w = static_cast<double>(weight);
    sums.deals += weight;
    sums.perfect += w * values[best];
    sums.drawAll += w * values[0];
    sums.habit += w * values[habitHold(t, cards)];

    const int kept = std::popcount(static_cast<unsigned>(best));
    if (kept <= 3) {
        // Only the weight is booked here; oddsOf multiplies it by the shape's chances once per
        // shape instead of once per deal.
        outcomes.byShape[static_cast<std::size_t>(
            t.shape[static_cast<std::size_t>(slotOf(t, cards, best))])] += weight;
    } else if (kept == 4) {
        std::int64_t counts[outcomeCount];
        // The lowest zero bit of the mask is the one position replaced: best 29 (binary 11101)
        // gives q = 1.
        const int q = std::countr_zero(static_cast<unsigned>(~best));
        const int drawable = fourHoldCounts(t, cards, q, counts);
        for (int c = 0; c < outcomeCount; ++c) {
            // Counts with different numbers of drawable cards need different divisors, so each has
            // its own row: 49 drawable cards go to row 3.
            outcomes.byFour[deckSize - drawable][c] += weight * counts[c];
        }
    } else {
        outcomes.byFive[static_cast<int>(handCategoryOf(t, cards))] += weight;
    }
}

dealSums &operator+=(dealSums &a, const dealSums &b) {
    a.deals += b.deals;
    a.perfect += b.perfect;
    a.drawAll += b.drawAll;
    a.habit += b.habit;
    return a;
}

outcomeTally &operator+=(outcomeTally &a, const outcomeTally &b) {
    for (std::size_t i = 0; i < a.byShape.size(); ++i) {
        a.byShape[i] += b.byShape[i];
    }
    for (int c = 0; c < outcomeCount; ++c) {
        for (int e = 0; e < handSize; ++e) {
            a.byFour[e][c] += b.byFour[e][c];
        }
        a.byFive[c] += b.byFive[c];
    }
    return a;
}

struct dealPrefix {
    int cards[2];
    std::int64_t weight;
};

// The first two cards up to renaming suits: the first a heart (for each of the four suits),
// the second a heart or a diamond (for each of the three other suits).
std::vector<dealPrefix> firstTwoCards() {
    std::vector<dealPrefix> prefixes;
    for (int a = 0; a < rankCount; ++a) {
        for (int b = 0; b < 2 * rankCount; ++b) {
            if (b != a) {
                // Two hearts stand for 4 ordered pairs of suits, a heart and a diamond for 4 * 3 =
                // 12. The weights add up to 156 * 4 + 169 * 12 = 2652, which is 52 * 51.
                prefixes.push_back(dealPrefix{{a, b}, b < rankCount ? 4 : 12});
            }
        }
    }
    return prefixes;
}

} // namespace

int habitHold(const oddsTables &tables, const int (&cards)[handSize]) {
    const handCategory category = handCategoryOf(tables, cards);
    if (outcomeOf(category).multiplier > 0) {
        return (1 << handSize) - 1;
    }
    int hold = 0;
    for (int p = 0; p < handSize; ++p) {
        for (int i = 0; i < handSize; ++i) {
            const bool sameRank = i != p && cards[i] % rankCount == cards[p] % rankCount;
            // Each card of the pair finds the other, so both bits get set: equal ranks at
            // positions 0 and 2 give mask 5. In other categories the mask stays 0.
            hold |= category == handCategory::onePair && sameRank ? 1 << p : 0;
        }
    }
    if (hold != 0) {
        return hold;
    }
    for (int s = 0; s < suitCount; ++s) {
        int suited = 0;
        for (int p = 0; p < handSize; ++p) {
            suited |= cards[p] / rankCount == s ? 1 << p : 0;
        }
        // Two suits cannot both hold four of five cards, so the order in which suits are tried
        // does not matter.
        if (std::popcount(static_cast<unsigned>(suited)) == handSize - 1) {
            return suited;
        }
    }
    return 0;
}

void tallyDeals(const oddsTables &tables, std::span<const int> prefix, std::int64_t weight,
                dealSums &sums, outcomeTally &outcomes) {
    // Sized on the first call for a tally; later calls with the same tables find the size right
    // and keep adding to it.
    if (outcomes.byShape.size() != tables.chance.size()) {
        outcomes.byShape.assign(tables.chance.size(), 0);
    }
    int cards[handSize] = {};
    std::uint64_t dealt = 0;
    unsigned suitsUsed = 0;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        cards[i] = prefix[i];
        dealt |= std::uint64_t{1} << prefix[i];
        suitsUsed |= 1U << (prefix[i] / rankCount);
    }
    const auto onDeal = [&](const int(&hand)[handSize], std::int64_t w) {
        tallyDeal(tables, hand, w, sums, outcomes);
    };
    completeCanonicalDeals(cards, static_cast<int>(prefix.size()), dealt, suitsUsed, weight,
                           onDeal);
}

// Turns the weighted sums into averages by dividing by sums.deals, so at least one deal must have
// been tallied.
exactOdds oddsOf(const oddsTables &tables, const dealSums &sums, const outcomeTally &outcomes) {
    exactOdds odds;
    odds.deals = sums.deals;
    const auto deals = static_cast<double>(sums.deals);
    odds.perfect = sums.perfect / deals;
    odds.drawAll = sums.drawAll / deals;
    odds.habit = sums.habit / deals;
    for (std::size_t s = 0; s < outcomes.byShape.size(); ++s) {
        if (outcomes.byShape[s] != 0) {
            for (std::size_t c = 0; c < outcomeCount; ++c) {
                odds.perfectOutcomes[c] +=
                    static_cast<double>(outcomes.byShape[s]) * tables.chance[s][c];
            }
        }
    }
    for (int c = 0; c < outcomeCount; ++c) {
        double sum = static_cast<double>(outcomes.byFive[c]);
        for (int e = 0; e < handSize; ++e) {
            // Each counted card has one chance in 52 - e: if 9 cards make a category when the last
            // position is replaced (e = 4), the deal adds 9/48 to it.
            sum += static_cast<double>(outcomes.byFour[e][c]) / (deckSize - e);
        }
        odds.perfectOutcomes[static_cast<std::size_t>(c)] += sum;
        // The division comes last, once the holds of three cards or fewer, of four and of five
        // have all been added.
        odds.perfectOutcomes[static_cast<std::size_t>(c)] /= deals;
    }
    return odds;
}

exactOdds freshDealOdds(const oddsTables &tables, int threads,
                        const std::function<void(double)> &progress) {
    const std::vector<dealPrefix> prefixes = firstTwoCards();
    std::vector<dealSums> sums(prefixes.size()); // one per prefix, added in order at the end
    // At least one tally, hence at least one worker, even when `threads` is zero or negative. The
    // vector is not resized afterwards, so the references given to the workers stay valid.
    std::vector<outcomeTally> outcomes(static_cast<std::size_t>(std::max(threads, 1)));
    std::atomic<std::size_t> next{0};
    workProgress done;
    const auto work = [&](outcomeTally &mine) {
        // The atomic increment gives each index to one worker only, so sums[i] needs no lock, and
        // a worker that finishes early simply takes the next prefix.
        for (std::size_t i = next++; i < prefixes.size(); i = next++) {
            tallyDeals(tables, prefixes[i].cards, prefixes[i].weight, sums[i], mine);
            workPieceDone(done);
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(outcomes.size());
    for (outcomeTally &mine : outcomes) {
        workers.emplace_back(work, std::ref(mine));
    }
    reportWork(done, prefixes.size(), progress);
    // The sums may be read only after these joins, which make the workers' writes visible to this
    // thread.
    for (std::thread &w : workers) {
        w.join();
    }
    dealSums total;
    for (const dealSums &s : sums) {
        total += s;
    }
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        outcomes[0] += outcomes[i];
    }
    return oddsOf(tables, total, outcomes[0]);
}
