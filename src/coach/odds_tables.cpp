/*
 * Builds the lookup tables for the expected pay of every hold, then answers for single hands from
 * them. buildOddsTables fills the rank tables, groups the slots into shapes, works out each
 * shape's chances on several threads and copies the resulting pay back to every slot.
 * tableHoldValues reads holds of up to three cards from their slots, and those of four or five
 * from sums indexed by rank multiset. The lookups take the tables as const and rely on them being
 * fully built. Multiset indexes need ranks in nondecreasing order, which is why the code sorts
 * before it adds shares.
 */
#include "coach/odds_tables.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <thread>

#include "coach/coach_holds.h"
#include "coach/pay_table.h"

namespace {

int keptCount(int hold) { return std::popcount(static_cast<unsigned>(hold)); }

// The holds keeping at most three cards, whose values come from slots.
constexpr std::array<int, 26> slotHolds = [] {
    // Of the 32 masks, 1 + 5 + 10 + 10 keep zero to three cards, which fills the 26 places
    // exactly.
    std::array<int, 26> holds{};
    std::size_t n = 0;
    for (int h = 0; h < holdCount; ++h) {
        if (std::popcount(static_cast<unsigned>(h)) <= 3) {
            holds[n++] = h;
        }
    }
    return holds;
}();

int powerOf52(int k) {
    int n = 1;
    for (int i = 0; i < k; ++i) {
        n *= deckSize;
    }
    return n;
}

// The key of the kept cards in position order, with their suits renamed in order of first
// appearance when `renamed`.
int keyOf(const int (&cards)[handSize], int hold, bool renamed) {
    // The new name of each suit, or -1 until a kept card shows it.
    int name[suitCount] = {-1, -1, -1, -1};
    int next = 0;
    int key = 0;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) == 0) {
            continue;
        }
        int id = cards[p];
        if (renamed) {
            int &suit = name[id / rankCount];
            if (suit < 0) {
                suit = next++;
            }
            id = suit * rankCount + id % rankCount;
        }
        // The key is a base-52 number with the lowest kept position as its leading digit. Kept
        // cards 14 and 3 give 14 * 52 + 3 = 731; renamed they become 1 and 16, giving 68.
        key = key * deckSize + id;
    }
    return key;
}

// Copies the pay tables into flat arrays, then visits every nondecreasing tuple of four ranks and
// tries all thirteen ranks as the fifth card.
void fillRankTables(oddsTables &t) {
    for (int r = 0; r < rankCount; ++r) {
        for (int slot = 0; slot < handSize; ++slot) {
            t.share[r][slot] = rankShare(r, slot);
        }
    }
    for (int f = 0; f < 2; ++f) {
        t.pay[f].resize(rankMultisets);
        t.category[f].resize(rankMultisets);
        for (int i = 0; i < rankMultisets; ++i) {
            t.pay[f][static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(multisetPay(i, f == 1));
            t.category[f][static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(multisetCategory(i, f == 1));
        }
        t.fifthPaySum[f].assign(fourRankMultisets, 0);
    }
    t.withFifth.resize(static_cast<std::size_t>(fourRankMultisets) * rankCount);
    int four[4] = {0, 0, 0, 0};
    for (;;) {
        int index4 = 0;
        for (int i = 0; i < 4; ++i) {
            index4 += t.share[four[i]][i];
        }
        for (int r = 0; r < rankCount; ++r) {
            int five[handSize];
            std::copy(four, four + 4, five);
            five[4] = r;
            // The fifth rank can fall anywhere among the four, and the shares are only right for
            // sorted ranks.
            std::sort(five, five + handSize);
            int index5 = 0;
            for (int i = 0; i < handSize; ++i) {
                index5 += t.share[five[i]][i];
            }
            t.withFifth[static_cast<std::size_t>(index4) * rankCount +
                        static_cast<std::size_t>(r)] = static_cast<std::int16_t>(index5);
            const int plain = t.pay[0][static_cast<std::size_t>(index5)];
            const int flush = t.pay[1][static_cast<std::size_t>(index5)];
            // The first sum counts all four suits of the rank as mixed hands. The second holds the
            // correction for a suited four, where one of those four cards makes a flush instead:
            // together they give 3 * plain + flush.
            t.fifthPaySum[0][static_cast<std::size_t>(index4)] += suitCount * plain;
            t.fifthPaySum[1][static_cast<std::size_t>(index4)] += flush - plain;
        }
        // After 0, 0, 12, 12 comes 0, 1, 1, 1: the last place below 12 goes up and the places
        // after it are levelled to it. The walk ends after four twelves.
        int i = 3; // next nondecreasing tuple
        while (i >= 0 && four[i] == rankCount - 1) {
            --i;
        }
        if (i < 0) {
            break;
        }
        ++four[i];
        for (int j = i + 1; j < 4; ++j) {
            four[j] = four[i];
        }
    }
}

// Numbers the slots, and gives each slot the shape of its kept cards: a new shape for a slot
// whose cards are already renamed, else the shape of the renamed slot, which comes first
// (renaming never raises a key).
void fillShapes(oddsTables &t, std::vector<std::array<int, handSize>> &shapeCards,
                std::vector<int> &shapeHold) {
    // The offsets must all be known before the second loop. The slots number 1 + 5 * 52 + 10 *
    // 2704 + 10 * 140608 = 1433381.
    int slots = 0;
    for (const int hold : slotHolds) {
        t.slotOffset[hold] = slots;
        slots += powerOf52(keptCount(hold));
    }
    t.shape.resize(static_cast<std::size_t>(slots));
    for (const int hold : slotHolds) {
        const int k = keptCount(hold);
        const int offset = t.slotOffset[hold];
        for (int key = 0; key < powerOf52(k); ++key) {
            int cards[handSize] = {};
            int rest = key;
            // Undoes keyOf: the last digit belongs to the highest kept position, so the positions
            // run downward. Positions not kept stay 0, and keyOf skips them.
            for (int p = handSize - 1; p >= 0; --p) {
                if (((hold >> p) & 1) != 0) {
                    cards[p] = rest % deckSize;
                    rest /= deckSize;
                }
            }
            const int renamed = keyOf(cards, hold, true);
            auto &shape = t.shape[static_cast<std::size_t>(offset) + static_cast<std::size_t>(key)];
            // Keys must be visited in rising order, so that the slot copied from below is already
            // filled. The comparison stays within one hold, so two holds never share a shape.
            if (renamed == key) {
                shape = static_cast<std::int32_t>(shapeCards.size());
                shapeCards.push_back(std::to_array(cards));
                shapeHold.push_back(hold);
            } else {
                shape =
                    t.shape[static_cast<std::size_t>(offset) + static_cast<std::size_t>(renamed)];
            }
        }
    }
}

} // namespace

oddsTables buildOddsTables(int threads) {
    oddsTables t;
    fillRankTables(t);
    std::vector<std::array<int, handSize>> shapeCards;
    std::vector<int> shapeHold;
    fillShapes(t, shapeCards, shapeHold);

    // Sized before the threads start, so the vector never moves and each worker writes only the
    // elements of its own batches.
    t.chance.resize(shapeCards.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        constexpr std::size_t batch = 64;
        for (std::size_t from = next.fetch_add(batch); from < shapeCards.size();
             from = next.fetch_add(batch)) {
            for (std::size_t i = from; i < std::min(from + batch, shapeCards.size()); ++i) {
                int cards[handSize];
                std::copy(shapeCards[i].begin(), shapeCards[i].end(), cards);
                t.chance[i] = holdOutcomes(cards, shapeHold[i]);
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too; with one thread or fewer it does
    // everything itself.
    for (int i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread &w : workers) {
        w.join();
    }

    t.value.resize(t.shape.size());
    // Needs every chance, so it runs after the joins. Storing the pay by slot spares later lookups
    // the step through the shape.
    for (std::size_t slot = 0; slot < t.shape.size(); ++slot) {
        t.value[slot] = payOf(t.chance[static_cast<std::size_t>(t.shape[slot])]);
    }
    return t;
}

// Uses the key with the suits as dealt, as every choice of cards has its own slot. Holds keeping
// four or five cards have no offset of their own and must not be passed.
int slotOf(const oddsTables &tables, const int (&cards)[handSize], int hold) {
    return tables.slotOffset[hold] + keyOf(cards, hold, false);
}

namespace {

// The hand's positions ordered by rank.
void rankOrder(const int (&rank)[handSize], int (&order)[handSize]) {
    // Insertion sort of positions; the strict comparison leaves equal ranks in position order.
    for (int i = 0; i < handSize; ++i) {
        int j = i;
        for (; j > 0 && rank[order[j - 1]] > rank[i]; --j) {
            order[j] = order[j - 1];
        }
        order[j] = i;
    }
}

struct fourHold {
    int index4;  // multiset index of the four kept ranks
    bool suited; // the four share a suit
    int drawable;
};

// The hold that replaces position q only: the drawn card differs from the distinct cards
// below q, which are all kept.
fourHold fourHoldOf(const oddsTables &t, const int (&cards)[handSize], const int (&order)[handSize],
                    int q) {
    fourHold f{0, true, deckSize};
    int slot = 0;
    int suit = -1;
    // Leaving q out of a sorted order keeps the rest sorted, so slot simply counts 0 to 3 and no
    // second sort is needed.
    for (const int p : order) {
        if (p != q) {
            f.index4 += t.share[cards[p] % rankCount][slot++];
            f.suited = f.suited && (suit < 0 || suit == cards[p] / rankCount);
            suit = cards[p] / rankCount;
        }
    }
    return f;
}

// Lets the callers count identical cards below the drawn position once, at their lowest position.
bool repeatsBelow(const int (&cards)[handSize], int p) {
    for (int i = 0; i < p; ++i) {
        if (cards[i] == cards[p]) {
            return true;
        }
    }
    return false;
}

} // namespace

void tableHoldValues(const oddsTables &tables, const int (&cards)[handSize],
                     double (&values)[holdCount]) {
    for (const int hold : slotHolds) {
        values[hold] = tables.value[static_cast<std::size_t>(slotOf(tables, cards, hold))];
    }
    int rank[handSize];
    bool flush = true;
    for (int p = 0; p < handSize; ++p) {
        rank[p] = cards[p] % rankCount;
        flush = flush && cards[p] / rankCount == cards[0] / rankCount;
    }
    int order[handSize] = {};
    rankOrder(rank, order);
    int index5 = 0;
    for (int i = 0; i < handSize; ++i) {
        index5 += tables.share[rank[order[i]]][i];
    }
    // Keeping all five draws nothing, so the value is the hand's pay itself.
    values[holdCount - 1] = tables.pay[flush ? 1 : 0][static_cast<std::size_t>(index5)];

    for (int q = 0; q < handSize; ++q) {
        const fourHold f = fourHoldOf(tables, cards, order, q);
        const int suited = f.suited ? 1 : 0;
        const auto at = static_cast<std::size_t>(f.index4);
        // Starts from all 52 cards as the fifth; the loop below takes out those that cannot come.
        // Cards above q stay in, since the draw may repeat them.
        int sum = tables.fifthPaySum[0][at] + (f.suited ? tables.fifthPaySum[1][at] : 0);
        int drawable = deckSize;
        for (int p = 0; p < q; ++p) {
            if (!repeatsBelow(cards, p)) {
                --drawable;
                // A card below q is one of the four kept. If they are suited it has their suit, so
                // its share of the sum was the flush pay; otherwise it was the mixed pay.
                sum -= tables.pay[suited][static_cast<std::size_t>(
                    tables.withFifth[at * rankCount + static_cast<std::size_t>(rank[p])])];
            }
        }
        // For q = 2 the mask is 31 ^ 4 = 27. With two distinct cards below, the sum is divided by
        // 50; with two identical ones, by 51.
        values[(holdCount - 1) ^ (1 << q)] = static_cast<double>(sum) / drawable;
    }
}

int bestOf(const double (&values)[holdCount]) {
    const double highest = *std::max_element(values, values + holdCount);
    // Values that should tie can differ by rounding, so the first hold in the preferred order that
    // matches the maximum wins, not the maximum's own position.
    for (const int hold : holdsInOrder()) {
        if (worthTheSame(values[hold], highest)) {
            return hold;
        }
    }
    return 0;
}

// Works like the four-card part of tableHoldValues, but sorts the drawable cards by category
// instead of adding their pay.
int fourHoldCounts(const oddsTables &tables, const int (&cards)[handSize], int q,
                   std::int64_t (&counts)[outcomeCount]) {
    int rank[handSize];
    for (int p = 0; p < handSize; ++p) {
        rank[p] = cards[p] % rankCount;
    }
    int order[handSize] = {};
    rankOrder(rank, order);
    const fourHold f = fourHoldOf(tables, cards, order, q);
    // Any kept card will do, so position 0 serves unless it is the one replaced. The suit matters
    // only when the four share it; otherwise flushOpen is 0 from the start.
    const int suit = cards[q == 0 ? 1 : 0] / rankCount;
    int open[rankCount];
    std::fill(std::begin(open), std::end(open), suitCount);
    unsigned flushOpen =
        f.suited ? (1U << rankCount) - 1 : 0; // ranks whose card of the suit can come
    int drawable = deckSize;
    for (int p = 0; p < q; ++p) {
        if (!repeatsBelow(cards, p)) {
            --drawable;
            --open[rank[p]];
            if (cards[p] / rankCount == suit) {
                flushOpen &= ~(1U << rank[p]);
            }
        }
    }
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int r = 0; r < rankCount; ++r) {
        const auto five = static_cast<std::size_t>(
            tables.withFifth[static_cast<std::size_t>(f.index4) * rankCount +
                             static_cast<std::size_t>(r)]);
        // At most one card of a rank completes the flush. For a suited four and a rank not found
        // below q, that splits the four open cards into 3 mixed and 1 flush. The counts add up to
        // drawable.
        const int flushes = static_cast<int>((flushOpen >> r) & 1U);
        counts[tables.category[0][five]] += open[r] - flushes;
        counts[tables.category[1][five]] += flushes;
    }
    return drawable;
}

handCategory handCategoryOf(const oddsTables &tables, const int (&cards)[handSize]) {
    int ranks[handSize];
    const bool flush = sortedRanksOf(cards, ranks);
    int index5 = 0;
    for (int i = 0; i < handSize; ++i) {
        // The ranks come back sorted, so place i takes the share of slot i; identical cards simply
        // count as equal ranks.
        index5 += tables.share[ranks[i]][i];
    }
    return static_cast<handCategory>(
        tables.category[flush ? 1 : 0][static_cast<std::size_t>(index5)]);
}
