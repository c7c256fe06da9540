#include "coach/category_table.h"

#include <array>

#include "coach/pay_table.h"

namespace {

struct categoryTable {
    std::array<handCategory, rankMultisets> plain; // not all suits equal
    std::array<handCategory, rankMultisets> flush; // all five of one suit
};

// Classifies one hand of every multiset of five ranks, in mixed suits and in one suit.
categoryTable classifyAll() {
    categoryTable t{};
    int ranks[handSize] = {0, 0, 0, 0, 0};
    for (;;) {
        playerCards plainHand[handSize];
        playerCards flushHand[handSize];
        int index = 0;
        for (int i = 0; i < handSize; ++i) {
            plainHand[i] = playerCards{cardSuit[i % 2], cardNumber[ranks[i]], 0};
            flushHand[i] = playerCards{cardSuit[0], cardNumber[ranks[i]], 0};
            index += rankShare(ranks[i], i);
        }
        const auto at = static_cast<std::size_t>(index);
        t.plain[at] = rankHand(plainHand);
        t.flush[at] = rankHand(flushHand);
        int i = handSize - 1; // next nondecreasing tuple
        while (i >= 0 && ranks[i] == rankCount - 1) {
            --i;
        }
        if (i < 0) {
            return t;
        }
        ++ranks[i];
        for (int j = i + 1; j < handSize; ++j) {
            ranks[j] = ranks[i];
        }
    }
}

const categoryTable &categories() {
    static const categoryTable table = classifyAll();
    return table;
}

} // namespace

handCategory multisetCategory(int index, bool flush) {
    const categoryTable &t = categories();
    const auto at = static_cast<std::size_t>(index);
    return flush ? t.flush[at] : t.plain[at];
}
