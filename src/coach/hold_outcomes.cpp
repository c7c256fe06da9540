// Chances of the final categories of a hold.
//
// A replacement differs from the cards below it, so the replacements differ from each other
// and from the kept cards below them, but one may copy a kept card above it. The ordered
// replacement sequences are grouped by which kept cards get copied: within a group each
// sequence has the same chance, 1 / prod(52 - distinct cards below each replaced position),
// and the replacements that copy nothing ("fresh") are any distinct cards that are not kept,
// in any order. The category depends on the final ranks and on whether the suits agree, so
// each group counts the sets of fresh cards by rank (how many ways each multiset of ranks
// can be picked), then moves the sets that make a flush to their flush category.
#include "coach/hold_outcomes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "coach/coach_holds.h"
#include "coach/pay_table.h"
#include "core/outcomes.h"

namespace {

constexpr int choose[suitCount + 1][suitCount + 1] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
constexpr int factorial[handSize + 1] = {1, 1, 2, 6, 24, 120};

std::uint64_t bitOf(int id) { return std::uint64_t{1} << id; }

using outcomeCounts = std::array<std::int64_t, outcomeCount>;

// The cards the hand ends with besides the fresh ones, and what the fresh ones can be.
struct drawFrame {
    int fixed[rankCount] = {};          // kept cards and copies, by rank
    int open[rankCount] = {};           // cards of each rank that are not kept
    unsigned openRanks[suitCount] = {}; // per suit, bit r when that card is not kept
};

int at(handCategory c) { return static_cast<int>(c); }

// Counts the sets of `left` fresh cards from rank r on by the category of the whole hand
// in mixed suits, each multiset of ranks as many times as it can be picked. `slot` and
// `index` carry the multiset index of the ranks below r.
void countPlain(const drawFrame &f, int r, int left, int slot, int index, std::int64_t ways,
                outcomeCounts &counts) {
    if (r == rankCount) {
        if (left == 0) {
            counts[static_cast<std::size_t>(at(multisetCategory(index, false)))] += ways;
        }
        return;
    }
    for (int n = 0; n < f.fixed[r]; ++n) {
        index += rankShare(r, slot++);
    }
    const int most = std::min(f.open[r], left);
    for (int x = 0;; ++x) {
        countPlain(f, r + 1, left - x, slot, index, ways * choose[f.open[r]][x], counts);
        if (x == most) {
            break;
        }
        index += rankShare(r, slot++);
    }
}

// Moves each set of `left` fresh cards of one suit (ranks from r on, among `ranks`) from its
// mixed-suit category to its flush category; every fixed card is of that suit.
void moveFlushes(const drawFrame &f, unsigned ranks, int r, int left, int slot, int index,
                 outcomeCounts &counts) {
    if (r == rankCount) {
        if (left == 0) {
            --counts[static_cast<std::size_t>(at(multisetCategory(index, false)))];
            ++counts[static_cast<std::size_t>(at(multisetCategory(index, true)))];
        }
        return;
    }
    for (int n = 0; n < f.fixed[r]; ++n) {
        index += rankShare(r, slot++);
    }
    moveFlushes(f, ranks, r + 1, left, slot, index, counts);
    if (left > 0 && ((ranks >> r) & 1U) != 0) {
        moveFlushes(f, ranks, r + 1, left - 1, slot + 1, index + rankShare(r, slot), counts);
    }
}

struct holdShape {
    std::uint64_t keptBelow[handSize + 1] = {}; // kept cards at the positions below p
    int kept[handSize] = {};                    // the distinct kept cards
    int keptCount = 0;
    int replaced[handSize] = {};
    int replacedCount = 0;
};

// Walks the replaced positions from the j-th on: each is fresh or copies a kept card that
// is not below it and not copied yet. Adds the chance of one sequence of the walk to the
// total of its set of copies (bit d: kept[d] copied).
void walkCopies(const holdShape &h, int j, std::uint64_t below, unsigned copies, double chance,
                double (&byCopies)[holdCount]) {
    if (j == h.replacedCount) {
        byCopies[copies] += chance;
        return;
    }
    const int p = h.replaced[j];
    chance /= deckSize - std::popcount(h.keptBelow[p] | below);
    // A fresh card stands for itself with a bit above the deck's.
    walkCopies(h, j + 1, below | bitOf(deckSize + j), copies, chance, byCopies);
    for (int d = 0; d < h.keptCount; ++d) {
        if ((copies & (1U << d)) == 0 && (h.keptBelow[p] & bitOf(h.kept[d])) == 0) {
            walkCopies(h, j + 1, below | bitOf(h.kept[d]), copies | (1U << d), chance, byCopies);
        }
    }
}

} // namespace

int cardIdOf(const playerCards &card) {
    const int rank = rankOf(card.number);
    const int suit = card.suit - cardSuit[0];
    if (rank < 0 || suit < 0 || suit >= suitCount) {
        return -1;
    }
    return suit * rankCount + rank;
}

bool cardIdsOf(const playerCards (&hand)[handSize], int (&ids)[handSize]) {
    bool dealt = true;
    for (int p = 0; p < handSize; ++p) {
        ids[p] = cardIdOf(hand[p]);
        dealt = dealt && ids[p] >= 0;
    }
    return dealt;
}

playerCards cardOfId(int id) {
    return playerCards{cardSuit[id / rankCount], cardNumber[id % rankCount], 0};
}

outcomeChances holdOutcomes(const int (&cards)[handSize], int hold) {
    holdShape h;
    drawFrame base;
    std::fill(std::begin(base.open), std::end(base.open), suitCount);
    std::fill(std::begin(base.openRanks), std::end(base.openRanks), (1U << rankCount) - 1);
    int suit = suitCount; // the suit every kept card has; -1 when they differ, 4 when none
    for (int p = 0; p < handSize; ++p) {
        const bool keep = ((hold >> p) & 1) != 0;
        const int id = cards[p];
        h.keptBelow[p + 1] = h.keptBelow[p] | (keep ? bitOf(id) : 0);
        if (!keep) {
            h.replaced[h.replacedCount++] = p;
            continue;
        }
        ++base.fixed[id % rankCount];
        suit = (suit == suitCount || suit == id / rankCount) ? id / rankCount : -1;
        if ((h.keptBelow[p] & bitOf(id)) == 0) {
            h.kept[h.keptCount++] = id;
            --base.open[id % rankCount];
            base.openRanks[id / rankCount] &= ~(1U << (id % rankCount));
        }
    }
    double byCopies[holdCount] = {};
    walkCopies(h, 0, 0, 0, 1.0, byCopies);

    outcomeChances chances{};
    for (unsigned copies = 0; copies < holdCount; ++copies) {
        if (byCopies[copies] == 0) {
            continue;
        }
        drawFrame f = base;
        for (int d = 0; d < h.keptCount; ++d) {
            if ((copies & (1U << d)) != 0) {
                ++f.fixed[h.kept[d] % rankCount];
            }
        }
        const int fresh = h.replacedCount - std::popcount(copies);
        outcomeCounts counts{};
        countPlain(f, 0, fresh, 0, 0, 1, counts);
        for (int s = 0; s < suitCount; ++s) {
            if (suit == s || suit == suitCount) {
                moveFlushes(f, f.openRanks[s], 0, fresh, 0, 0, counts);
            }
        }
        const double scale = byCopies[copies] * factorial[fresh];
        for (int c = 0; c < outcomeCount; ++c) {
            chances[static_cast<std::size_t>(c)] +=
                scale * static_cast<double>(counts[static_cast<std::size_t>(c)]);
        }
    }
    return chances;
}

double payOf(const outcomeChances &chances) {
    double pay = 0;
    for (int c = 0; c < outcomeCount; ++c) {
        pay += chances[static_cast<std::size_t>(c)] *
               outcomeOf(static_cast<handCategory>(c)).multiplier;
    }
    return pay;
}
