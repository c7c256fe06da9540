// The session solver: passes over every deal from every marker (suits renamed in order of
// appearance, each deal weighted by the renamings it stands for), split by the first two
// cards dealt so the threads share the work and the sums add up in the same order.
#include "coach/session.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <thread>
#include <vector>

#include "core/dealer.h"

namespace {

constexpr int allKept = holdCount - 1;

using freshChances = std::array<double, handSize + 1>; // by the number of fresh replacements

// What a hold leaves, worked out once per hold.
struct holdLeaves {
    int last = -1;        // the last replaced position
    int next = 0;         // the marker after the draw
    int keptBelow = 0;    // kept positions below the last replaced one
    freshChances fresh{}; // the number of fresh replacements when the kept cards below the
                          // new marker are distinct
};

// The replaced positions up to `last` are walked in order: each copies a kept card at a
// position above it and below the new marker, not kept below it and not copied yet, or is
// fresh (none of the kept cards). The chance of each number of fresh ones.
freshChances walkFresh(const int (&cards)[handSize], int hold, int last) {
    int kept[handSize];
    int keptPos[handSize];
    int k = 0;
    for (int p = 0; p < last; ++p) {
        if (((hold >> p) & 1) != 0) {
            bool seen = false;
            for (int i = 0; i < k; ++i) {
                seen = seen || kept[i] == cards[p];
            }
            if (!seen) {
                keptPos[k] = p; // its lowest position
                kept[k++] = cards[p];
            }
        }
    }
    int replaced[handSize];
    int r = 0;
    for (int p = 0; p <= last; ++p) {
        if (((hold >> p) & 1) == 0) {
            replaced[r++] = p;
        }
    }
    freshChances chances{};
    // Depth-first over the replaced positions; copies is a mask over kept[].
    struct frame {
        int j;
        unsigned copies;
        int fresh;
        double chance;
    };
    frame stack[64];
    int top = 0;
    stack[top++] = frame{0, 0, 0, 1.0};
    while (top > 0) {
        const frame f = stack[--top];
        if (f.j == r) {
            chances[static_cast<std::size_t>(f.fresh)] += f.chance;
            continue;
        }
        const int p = replaced[f.j];
        int below = f.fresh; // distinct cards below p: kept ones, copies, fresh ones
        for (int i = 0; i < k; ++i) {
            const bool copied = ((f.copies >> i) & 1U) != 0;
            below += (keptPos[i] < p || copied) ? 1 : 0;
        }
        const double each = f.chance / (deckSize - below);
        for (int i = 0; i < k; ++i) {
            if (keptPos[i] > p && ((f.copies >> i) & 1U) == 0) {
                stack[top++] = frame{f.j + 1, f.copies | (1U << i), f.fresh, each};
            }
        }
        const int freshCards = deckSize - k - f.fresh;
        stack[top++] = frame{f.j + 1, f.copies, f.fresh + 1, each * freshCards};
    }
    return chances;
}

const std::array<holdLeaves, holdCount> &leavesTable() {
    static const std::array<holdLeaves, holdCount> table = [] {
        std::array<holdLeaves, holdCount> t{};
        const int distinct[handSize] = {0, 1, 2, 3, 4};
        for (int hold = 0; hold < allKept; ++hold) {
            holdLeaves &l = t[static_cast<std::size_t>(hold)];
            l.last = static_cast<int>(std::bit_width(static_cast<unsigned>(~hold & allKept))) - 1;
            l.next = markerAfter(l.last);
            l.keptBelow = hold & ((1 << l.last) - 1);
            l.fresh = walkFresh(distinct, hold, l.last);
        }
        return t;
    }();
    return table;
}

double falling(int from, int count) {
    double n = 1;
    for (int i = 0; i < count; ++i) {
        n *= from - i;
    }
    return n;
}

double dealsFrom(int marker, int d) { return sessionDealsFrom(marker, d); }

// Sums of one piece of the work (one marker and two first cards).
struct pieceSums {
    double all = 0;
    double differingTop = 0; // the most a hold pays where the session-best is not the hand's best
    double byRank[rankCount] = {};               // over U's cards of each rank
    double byPair[2][rankCount][rankCount] = {}; // over U's pairs, [same suit][low][high]
};

struct dealWalk {
    const oddsTables &tables;
    const sessionWorth &worth;
    int marker;
    int order[handSize]; // positions in the order they are dealt
    pieceSums &sums;
};

void tallyDeal(const dealWalk &w, const int (&cards)[handSize], double weight) {
    double pay[holdCount];
    tableHoldValues(w.tables, cards, pay);
    double values[holdCount];
    sessionHoldValues(w.worth, cards, w.marker, pay, values);
    const double best = *std::max_element(std::begin(values), std::end(values));
    const double f = weight * best;
    pieceSums &s = w.sums;
    const int session = bestOf(values);
    const int alone = bestOf(pay);
    if (session != alone) {
        s.differingTop = std::max({s.differingTop, pay[session], pay[alone]});
    }
    s.all += f;
    if (w.marker == 0) {
        return; // no cards below marker 0: only the whole sum is read
    }
    for (int p = w.marker; p < handSize; ++p) {
        s.byRank[cards[p] % rankCount] += f;
        for (int q = p + 1; q < handSize; ++q) {
            const int a = cards[p] % rankCount;
            const int b = cards[q] % rankCount;
            const int same = cards[p] / rankCount == cards[q] / rankCount ? 1 : 0;
            s.byPair[same][std::min(a, b)][std::max(a, b)] += f;
        }
    }
}

// Deals the n-th card of the order on: distinct within its group (from the marker up, or
// after the wrap); of the suits not used yet only the lowest, standing for each of them.
void walkDeals(const dealWalk &w, int (&cards)[handSize], int n, std::uint64_t upper,
               std::uint64_t lower, unsigned suitsUsed, double weight) {
    if (n == handSize) {
        tallyDeal(w, cards, weight);
        return;
    }
    const int p = w.order[n];
    const bool isUpper = p >= w.marker;
    const std::uint64_t taken = isUpper ? upper : lower;
    const unsigned unused = ~suitsUsed & ((1U << suitCount) - 1);
    for (int s = 0; s < suitCount; ++s) {
        const bool used = ((suitsUsed >> s) & 1U) != 0;
        if (!used && s != std::countr_zero(unused)) {
            continue;
        }
        const double wt = used ? weight : weight * std::popcount(unused);
        for (int r = 0; r < rankCount; ++r) {
            const int id = s * rankCount + r;
            const std::uint64_t bit = std::uint64_t{1} << id;
            if ((taken & bit) == 0) {
                cards[p] = id;
                walkDeals(w, cards, n + 1, isUpper ? upper | bit : upper,
                          isUpper ? lower : lower | bit, suitsUsed | (1U << s), wt);
            }
        }
    }
}

struct piece {
    int marker;
    int first;  // a heart, for any of four suits
    int second; // a heart or a diamond (then for any of the three other suits)
};

} // namespace

namespace {

double pairPart(const sessionWorth &w, int m, int d, int a, int b) {
    const int ra = a % rankCount;
    const int rb = b % rankCount;
    return w
        .perPair[m][d][a / rankCount == b / rankCount ? 1 : 0][std::min(ra, rb)][std::max(ra, rb)];
}

// The distinct cards among those given.
int distinctOf(const int *ids, int count, int (&out)[handSize]) {
    int k = 0;
    for (int i = 0; i < count; ++i) {
        if (std::find(out, out + k, ids[i]) == out + k) {
            out[k++] = ids[i];
        }
    }
    return k;
}

// The worth of (m, D) for D of k distinct cards `ids`.
double worthOf(const sessionWorth &w, int m, const int *ids, int k) {
    double sum = w.base[m][k];
    for (int i = 0; i < k; ++i) {
        sum += w.perCard[m][k][ids[i] % rankCount];
        for (int j = i + 1; j < k; ++j) {
            sum += pairPart(w, m, k, ids[i], ids[j]);
        }
    }
    return sum;
}

double leftWorth(const sessionWorth &w, const int (&cards)[handSize], int hold, int marker) {
    if (hold == allKept) {
        return keptStartWorth(w, cards, marker);
    }
    const holdLeaves &l = leavesTable()[static_cast<std::size_t>(hold)];
    const int m = l.next;
    if (m == 0) {
        return 0;
    }
    int kept[handSize];
    int n = 0;
    for (int p = 0; p < l.last; ++p) {
        if (((l.keptBelow >> p) & 1) != 0) {
            kept[n++] = cards[p];
        }
    }
    int ids[handSize];
    const int k = distinctOf(kept, n, ids);
    const freshChances fresh = k == n ? l.fresh : walkFresh(cards, hold, l.last);
    double sum = 0;
    for (int f = 0; f < handSize; ++f) {
        const double chance = fresh[static_cast<std::size_t>(f)];
        if (chance == 0) {
            continue;
        }
        const int d = k + f;
        double cardPart = 0;
        double rowPart = 0;
        double pairsIn = 0;
        for (int i = 0; i < k; ++i) {
            cardPart += w.perCard[m][d][ids[i] % rankCount];
            rowPart += w.deckRow[m][d][ids[i] % rankCount];
            for (int j = i + 1; j < k; ++j) {
                pairsIn += pairPart(w, m, d, ids[i], ids[j]);
            }
        }
        const double left = deckSize - k; // the cards a fresh one can be
        double value = w.base[m][d] + cardPart + pairsIn;
        if (f > 0) {
            value += f * (w.deckCards[m][d] - cardPart) / left;
            value += f * (rowPart - 2 * pairsIn) / left;
            value += f * (f - 1) / 2.0 * (w.deckPairs[m][d] - rowPart + pairsIn) /
                     (left * (left - 1) / 2);
        }
        sum += chance * value;
    }
    return sum;
}

} // namespace

double sessionDealsFrom(int marker, int distinctBelow) {
    return falling(deckSize - distinctBelow, handSize - marker) * falling(deckSize, marker);
}

void fillDeckSums(sessionWorth &w) {
    for (int m = 1; m < handSize; ++m) {
        for (int d = 1; d <= m; ++d) {
            w.deckCards[m][d] = 0;
            w.deckPairs[m][d] = 0;
            for (int r = 0; r < rankCount; ++r) {
                w.deckCards[m][d] += suitCount * w.perCard[m][d][r];
                double row = 0;
                for (int q = 0; q < rankCount; ++q) {
                    const int lo = std::min(r, q);
                    const int hi = std::max(r, q);
                    row += (q != r ? w.perPair[m][d][1][lo][hi] : 0) +
                           (suitCount - 1) * w.perPair[m][d][0][lo][hi];
                }
                w.deckRow[m][d][r] = row;
                w.deckPairs[m][d] += suitCount * row / 2;
            }
        }
    }
}

double startWorth(const sessionWorth &worth, int marker, const int *below, int count) {
    if (marker == 0) {
        return 0;
    }
    int ids[handSize];
    const int k = distinctOf(below, count, ids);
    return worthOf(worth, marker, ids, k);
}

double keptStartWorth(const sessionWorth &worth, const int (&cards)[handSize], int marker) {
    return startWorth(worth, marker, cards, marker);
}

double nextStartWorth(const sessionWorth &worth, const int (&cards)[handSize], int hold,
                      int marker) {
    return leftWorth(worth, cards, hold, marker);
}

void sessionHoldValues(const sessionWorth &worth, const int (&cards)[handSize], int marker,
                       const double (&pay)[holdCount], double (&values)[holdCount]) {
    for (int hold = 0; hold < holdCount; ++hold) {
        values[hold] = pay[hold] + leftWorth(worth, cards, hold, marker);
    }
}

sessionSums sessionPass(const oddsTables &tables, const sessionWorth &worth, int threads) {
    std::vector<piece> pieces;
    for (int m = 0; m < handSize; ++m) {
        // The second card dealt shares the first one's group unless the deal wraps there.
        const bool sameGroup = !(m == handSize - 1);
        for (int a = 0; a < rankCount; ++a) {
            for (int b = 0; b < 2 * rankCount; ++b) {
                if (b != a || !sameGroup) {
                    pieces.push_back(piece{m, a, b});
                }
            }
        }
    }
    std::vector<pieceSums> sums(pieces.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < pieces.size(); i = next++) {
            const piece &pc = pieces[i];
            dealWalk w{tables, worth, pc.marker, {}, sums[i]};
            for (int n = 0; n < handSize; ++n) {
                w.order[n] = (pc.marker + n) % handSize;
            }
            int cards[handSize] = {};
            cards[w.order[0]] = pc.first;
            cards[w.order[1]] = pc.second;
            const std::uint64_t bits[2] = {std::uint64_t{1} << pc.first,
                                           std::uint64_t{1} << pc.second};
            std::uint64_t upper = 0;
            std::uint64_t lower = 0;
            for (int n = 0; n < 2; ++n) {
                (w.order[n] >= pc.marker ? upper : lower) |= bits[n];
            }
            const unsigned suits = pc.second < rankCount ? 1U : 3U;
            const double weight = pc.second < rankCount ? 4 : 12;
            walkDeals(w, cards, 2, upper, lower, suits, weight);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(threads, 1); ++t) {
        workers.emplace_back(work);
    }
    for (std::thread &t : workers) {
        t.join();
    }
    sessionSums total;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int m = pieces[i].marker;
        const pieceSums &s = sums[i];
        total.all[m] += s.all;
        total.differingTop = std::max(total.differingTop, s.differingTop);
        for (int r = 0; r < rankCount; ++r) {
            total.byCard[m][r] += s.byRank[r];
            for (int q = 0; q < rankCount; ++q) {
                total.byPair[m][0][r][q] += s.byPair[0][r][q];
                total.byPair[m][1][r][q] += s.byPair[1][r][q];
            }
        }
    }
    // From sums over every card (pair) of a class to the sum for one of them.
    for (int m = 0; m < handSize; ++m) {
        for (int r = 0; r < rankCount; ++r) {
            total.byCard[m][r] /= suitCount;
            for (int q = r; q < rankCount; ++q) {
                total.byPair[m][1][r][q] /= suitCount;
                total.byPair[m][0][r][q] /= (q == r ? 6 : 12);
            }
        }
    }
    return total;
}

double nextDealValue(const sessionSums &sums, int marker, const int *below, int count) {
    int ids[handSize];
    const int d = marker == 0 ? 0 : distinctOf(below, count, ids);
    double sum = sums.all[marker];
    for (int i = 0; i < d; ++i) {
        sum -= sums.byCard[marker][ids[i] % rankCount];
        for (int j = i + 1; j < d; ++j) {
            const int a = ids[i] % rankCount;
            const int b = ids[j] % rankCount;
            const int same = ids[i] / rankCount == ids[j] / rankCount ? 1 : 0;
            sum += sums.byPair[marker][same][std::min(a, b)][std::max(a, b)];
        }
    }
    return sum / dealsFrom(marker, d);
}

namespace {

// The smallest and largest residual over every state: each marker with every set of 1 to m
// distinct cards below it, and marker 0.
void bracketOf(const sessionSums &sums, const sessionWorth &worth, sessionSolution &s) {
    const double at0 = nextDealValue(sums, 0, nullptr, 0);
    s.low = at0;
    s.high = at0;
    s.states = 1;
    for (int m = 1; m < handSize; ++m) {
        int ids[handSize];
        // Every set of d cards, in increasing order.
        for (int d = 1; d <= m; ++d) {
            for (int i = 0; i < d; ++i) {
                ids[i] = i;
            }
            for (;;) {
                const double r = nextDealValue(sums, m, ids, d) - startWorth(worth, m, ids, d);
                s.low = std::min(s.low, r);
                s.high = std::max(s.high, r);
                ++s.states;
                int i = d - 1;
                while (i >= 0 && ids[i] == deckSize - d + i) {
                    --i;
                }
                if (i < 0) {
                    break;
                }
                ++ids[i];
                for (int j = i + 1; j < d; ++j) {
                    ids[j] = ids[j - 1] + 1;
                }
            }
        }
    }
}

} // namespace

sessionSolution solveSession(const oddsTables &tables, int threads, int passes, double width,
                             const std::function<void(const sessionSolution &)> &progress) {
    sessionSolution s;
    for (int pass = 1; pass <= passes; ++pass) {
        const sessionSums sums = sessionPass(tables, s.worth, threads);
        bracketOf(sums, s.worth, s);
        s.differingTop = sums.differingTop;
        s.passes = pass;
        if (progress) {
            progress(s);
        }
        // Refit: the start's worth from T h, relative to a start at position 0.
        const double at0 = nextDealValue(sums, 0, nullptr, 0);
        sessionWorth next;
        for (int m = 1; m < handSize; ++m) {
            for (int d = 1; d <= m; ++d) {
                const double deals = dealsFrom(m, d);
                next.base[m][d] = sums.all[m] / deals - at0;
                for (int r = 0; r < rankCount; ++r) {
                    next.perCard[m][d][r] = -sums.byCard[m][r] / deals;
                    for (int q = r; q < rankCount && d >= 2; ++q) {
                        next.perPair[m][d][0][r][q] = sums.byPair[m][0][r][q] / deals;
                        next.perPair[m][d][1][r][q] = sums.byPair[m][1][r][q] / deals;
                    }
                }
            }
        }
        fillDeckSums(next);
        if (s.high - s.low < width || pass == passes) {
            break;
        }
        s.worth = next;
    }
    return s;
}
