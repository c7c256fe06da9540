#include "coach/pay_table.h"

#include <array>

#include "core/hand_rank.h"
#include "core/outcomes.h"

namespace {

// shares[rank][slot] = C(rank + slot, slot + 1): the colex rank of a combination with
// repetition, seen as the strict combination rank + slot out of seventeen.
constexpr std::array<std::array<int, handSize>, rankCount> shares = [] {
    std::array<std::array<int, handSize>, rankCount> s{};
    for (int r = 0; r < rankCount; ++r) {
        for (int slot = 0; slot < handSize; ++slot) {
            const int n = r + slot;
            const int k = slot + 1;
            long long c = 1;
            for (int i = 0; i < k; ++i) {
                c = c * (n - i) / (i + 1);
            }
            s[static_cast<std::size_t>(r)][static_cast<std::size_t>(slot)] = static_cast<int>(c);
        }
    }
    return s;
}();

struct payTable {
    std::array<unsigned char, rankMultisets> plain; // not all suits equal
    std::array<unsigned char, rankMultisets> flush; // all five of one suit
    std::array<handCategory, rankMultisets> plainCategory;
    std::array<handCategory, rankMultisets> flushCategory;
};

// Classifies one hand of every rank multiset twice, once in mixed suits and once in one
// suit. The classifier reads nothing else of a hand than its ranks and whether it is a flush.
payTable classifyMultisets() {
    payTable t{};
    int ranks[handSize] = {0, 0, 0, 0, 0};
    for (;;) {
        playerCards plainHand[handSize];
        playerCards flushHand[handSize];
        int index = 0;
        for (int i = 0; i < handSize; ++i) {
            const char number = cardNumber[ranks[i]];
            plainHand[i] = playerCards{cardSuit[i % 2], number, 0};
            flushHand[i] = playerCards{cardSuit[0], number, 0};
            index += rankShare(ranks[i], i);
        }
        const auto at = static_cast<std::size_t>(index);
        t.plainCategory[at] = rankHand(plainHand);
        t.flushCategory[at] = rankHand(flushHand);
        t.plain[at] = static_cast<unsigned char>(outcomeOf(t.plainCategory[at]).multiplier);
        t.flush[at] = static_cast<unsigned char>(outcomeOf(t.flushCategory[at]).multiplier);
        // Next nondecreasing tuple: raise the last place below the king, level the rest.
        int i = handSize - 1;
        while (i >= 0 && ranks[i] == rankCount - 1) {
            --i;
        }
        if (i < 0) {
            break;
        }
        ++ranks[i];
        for (int j = i + 1; j < handSize; ++j) {
            ranks[j] = ranks[i];
        }
    }
    return t;
}

const payTable &pays() {
    static const payTable table = classifyMultisets();
    return table;
}

} // namespace

int rankShare(int rank, int slot) {
    return shares[static_cast<std::size_t>(rank)][static_cast<std::size_t>(slot)];
}

int multisetPay(int index, bool flush) {
    const payTable &t = pays();
    const auto at = static_cast<std::size_t>(index);
    return flush ? t.flush[at] : t.plain[at];
}

handCategory multisetCategory(int index, bool flush) {
    const payTable &t = pays();
    const auto at = static_cast<std::size_t>(index);
    return flush ? t.flushCategory[at] : t.plainCategory[at];
}

int rankOf(char number) {
    for (int r = 0; r < rankCount; ++r) {
        if (cardNumber[r] == number) {
            return r;
        }
    }
    return -1;
}
