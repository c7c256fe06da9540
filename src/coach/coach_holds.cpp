// Exact expected payouts of the 32 holds.
//
// The dealer fills the replaced positions p1 < p2 < ... in order; the card at pi is uniform
// over the cards that differ from every card at a position below pi, that is the kept cards
// below pi and the replacements already made. So one ordered sequence of replacements has
// probability 1 / prod(52 - ei), where ei counts the distinct cards below pi. A replacement
// may equal a kept card at a higher position (nothing compares them), and when that card is
// also below a later replaced position the two count once there: ei depends on which
// replacements copied which kept cards. The sequences are therefore grouped by that pattern
// of copies. Within one pattern every sequence has the same probability, and the other
// replacements ("fresh") are any distinct cards outside the kept ones, in any order; the pay
// depends only on the multiset of final cards, so each pattern needs the sum of pays over the
// sets of fresh cards, which is summed by rank counts instead of card by card.
#include "coach/coach_holds.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "coach/pay_table.h"

namespace {

constexpr int deckSize = 52;
constexpr int suitCount = 4;

struct coachCard {
    int rank; // 0..12
    int suit; // 0..3
    int id;   // suit * 13 + rank
};

constexpr int choose[suitCount + 1][suitCount + 1] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
constexpr int factorial[handSize + 1] = {1, 1, 2, 6, 24, 120};

std::uint64_t cardBit(int id) { return std::uint64_t{1} << id; }

// The cards a hand ends with apart from the fresh replacements, and what those can be.
struct fixedCards {
    int count[rankCount] = {};          // ranks of the kept cards and of the copies
    int available[rankCount] = {};      // cards of each rank that are not kept (fresh candidates)
    unsigned suitRanks[suitCount] = {}; // per suit, bit r when that card is not kept
};

// Sum over the multisets of `left` fresh ranks from rank r on, each weighted by the number of
// card sets with those ranks, of the pay of the hand in mixed suits. `index` and `slot` carry
// the multiset index of the ranks below r.
std::int64_t plainSum(const fixedCards &f, int r, int left, int slot, int index,
                      std::int64_t ways) {
    if (r == rankCount) {
        return left == 0 ? ways * multisetPay(index, false) : 0;
    }
    for (int n = 0; n < f.count[r]; ++n) {
        index += rankShare(r, slot++);
    }
    std::int64_t sum = 0;
    const int most = std::min(f.available[r], left);
    for (int x = 0;; ++x) {
        sum += plainSum(f, r + 1, left - x, slot, index, ways * choose[f.available[r]][x]);
        if (x == most) {
            break;
        }
        index += rankShare(r, slot++);
    }
    return sum;
}

// Sum over the sets of `left` fresh cards of one suit, from rank r on, of what being a flush
// adds to the pay (every fixed card is of that suit).
std::int64_t flushGain(const fixedCards &f, unsigned ranks, int r, int left, int slot, int index) {
    if (r == rankCount) {
        return left == 0 ? multisetPay(index, true) - multisetPay(index, false) : 0;
    }
    for (int n = 0; n < f.count[r]; ++n) {
        index += rankShare(r, slot++);
    }
    std::int64_t sum = flushGain(f, ranks, r + 1, left, slot, index);
    if (left > 0 && ((ranks >> r) & 1U) != 0) {
        sum += flushGain(f, ranks, r + 1, left - 1, slot + 1, index + rankShare(r, slot));
    }
    return sum;
}

// Sum of the pays over every set of `fresh` distinct cards outside the kept ones, added to
// the fixed cards. `suit` is the suit all fixed cards share, -1 when they do not, and
// suitCount when there are none.
std::int64_t paySum(const fixedCards &f, int fresh, int suit) {
    std::int64_t sum = plainSum(f, 0, fresh, 0, 0, 1);
    for (int s = 0; s < suitCount; ++s) {
        if (suit == s || suit == suitCount) {
            sum += flushGain(f, f.suitRanks[s], 0, fresh, 0, 0);
        }
    }
    return sum;
}

// One hold of one hand.
struct holdCase {
    const coachCard *cards;
    std::uint64_t keptBelow[handSize + 1] = {}; // kept cards at positions below p
    int kept[handSize] = {};                    // distinct kept cards, by id
    int keptCount = 0;
    int replaced[handSize] = {};
    int replacedCount = 0;
};

// Walks the replaced positions from `j` on, each either fresh or a copy of a kept card not
// below it and not copied yet, multiplying the probability of one sequence as it goes, and
// adds it to the total of the resulting set of copies (bit d: kept[d] copied).
void spreadCopies(const holdCase &h, int j, std::uint64_t below, unsigned copies, double chance,
                  double (&byCopies)[holdCount]) {
    if (j == h.replacedCount) {
        byCopies[copies] += chance;
        return;
    }
    const int p = h.replaced[j];
    const std::uint64_t lower = h.keptBelow[p] | below;
    chance /= deckSize - std::popcount(lower);
    // A fresh card is told apart from every card by a bit above the deck's.
    spreadCopies(h, j + 1, below | cardBit(deckSize + j), copies, chance, byCopies);
    for (int d = 0; d < h.keptCount; ++d) {
        if ((copies & (1U << d)) == 0 && (h.keptBelow[p] & cardBit(h.kept[d])) == 0) {
            spreadCopies(h, j + 1, below | cardBit(h.kept[d]), copies | (1U << d), chance,
                         byCopies);
        }
    }
}

double holdValue(const coachCard (&cards)[handSize], int hold) {
    holdCase h{cards};
    for (int p = 0; p < handSize; ++p) {
        const bool keep = ((hold >> p) & 1) != 0;
        h.keptBelow[p + 1] = h.keptBelow[p] | (keep ? cardBit(cards[p].id) : 0);
        if (!keep) {
            h.replaced[h.replacedCount++] = p;
        } else if ((h.keptBelow[p] & cardBit(cards[p].id)) == 0) {
            h.kept[h.keptCount++] = cards[p].id;
        }
    }
    double byCopies[holdCount] = {};
    spreadCopies(h, 0, 0, 0, 1.0, byCopies);

    fixedCards base;
    for (int r = 0; r < rankCount; ++r) {
        base.available[r] = suitCount;
    }
    for (unsigned &ranks : base.suitRanks) {
        ranks = (1U << rankCount) - 1;
    }
    for (int d = 0; d < h.keptCount; ++d) {
        const int id = h.kept[d];
        --base.available[id % rankCount];
        base.suitRanks[id / rankCount] &= ~(1U << (id % rankCount));
    }
    int suit = suitCount;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            ++base.count[cards[p].rank];
            suit = (suit == suitCount || suit == cards[p].suit) ? cards[p].suit : -1;
        }
    }

    double value = 0;
    for (unsigned copies = 0; copies < holdCount; ++copies) {
        if (byCopies[copies] == 0) {
            continue;
        }
        fixedCards f = base;
        for (int d = 0; d < h.keptCount; ++d) {
            if ((copies & (1U << d)) != 0) {
                ++f.count[h.kept[d] % rankCount];
            }
        }
        const int fresh = h.replacedCount - std::popcount(copies);
        value += byCopies[copies] * factorial[fresh] * static_cast<double>(paySum(f, fresh, suit));
    }
    return value;
}

// True when hold a comes before hold b among equal values: fewer cards kept, then the
// first position where they differ is kept by a.
bool holdBefore(int a, int b) {
    const int keptA = std::popcount(static_cast<unsigned>(a));
    const int keptB = std::popcount(static_cast<unsigned>(b));
    if (keptA != keptB) {
        return keptA < keptB;
    }
    const int differ = std::countr_zero(static_cast<unsigned>(a ^ b));
    return differ < handSize && ((a >> differ) & 1) != 0;
}

} // namespace

holdValues coachHolds(const playerCards (&hand)[handSize]) {
    holdValues values{};
    coachCard cards[handSize];
    for (int p = 0; p < handSize; ++p) {
        const int rank = rankOf(hand[p].number);
        const int suit = hand[p].suit - cardSuit[0];
        if (rank < 0 || suit < 0 || suit >= suitCount) {
            return values;
        }
        cards[p] = coachCard{rank, suit, suit * rankCount + rank};
    }
    for (int hold = 0; hold < holdCount; ++hold) {
        values[static_cast<std::size_t>(hold)] = holdValue(cards, hold);
    }
    return values;
}

bool tiesWithBest(const holdValues &values, int hold) {
    const double highest = *std::max_element(values.begin(), values.end());
    return values[static_cast<std::size_t>(hold)] >= highest - 1e-9 * std::max(1.0, highest);
}

int bestHold(const holdValues &values) {
    int best = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (tiesWithBest(values, hold) && (best < 0 || holdBefore(hold, best))) {
            best = hold;
        }
    }
    return best;
}

std::string holdDigits(int hold) {
    std::string digits;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            digits += static_cast<char>('1' + p);
        }
    }
    return digits;
}
