#include "hand_model.h"

#include <string_view>

#include "card_notation.h"

namespace {

// Index of the rank symbol in ace-low order, or -1 for a byte that is no rank.
int rankIndex(char symbol) {
    const std::size_t at = rankSymbols.find(symbol);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

bool isDealtCard(const playerCards &c) {
    return c.suit >= 3 && c.suit <= 6 && rankIndex(c.number) >= 0 && (c.hide == 0 || c.hide == 1);
}

bool sameCard(const playerCards &a, const playerCards &b) {
    return a.suit == b.suit && a.number == b.number && a.hide == b.hide;
}

const screenText::outcomeLine &outcomeOf(const playerCards (&hand)[handSize]) {
    namespace outcome = screenText::outcome;
    int count[13] = {};
    bool flush = true;
    for (const playerCards &c : hand) {
        ++count[rankIndex(c.number)];
        flush = flush && c.suit == hand[0].suit;
    }
    // Ordered pairs of positions with equal ranks: c cards of one rank make c * (c - 1).
    int pairs = 0;
    for (const int c : count) {
        pairs += c * (c - 1);
    }
    int lowest = -1; // the lowest rank from ace (0) to ten (9) in the hand
    for (int k = 9; k >= 0; --k) {
        if (count[k] > 0) {
            lowest = k;
        }
    }
    bool straight = lowest >= 0 && lowest + 4 <= 12;
    for (int k = lowest + 1; straight && k <= lowest + 4; ++k) {
        straight = count[k] > 0;
    }
    const bool royal =
        count[0] > 0 && count[9] > 0 && count[10] > 0 && count[11] > 0 && count[12] > 0;
    if (royal && flush) {
        return outcome::royalFlush;
    }
    if (straight && flush) {
        return outcome::straightFlush;
    }
    if (pairs == 12) {
        return outcome::fourOfAKind;
    }
    if (pairs == 8) {
        return outcome::fullHouse;
    }
    if (flush) {
        return outcome::flush;
    }
    if (straight || royal) {
        return outcome::straight;
    }
    if (pairs == 6) {
        return outcome::threeOfAKind;
    }
    if (pairs == 4) {
        return outcome::twoPairs;
    }
    if (pairs == 2) {
        return outcome::onePair;
    }
    return outcome::nothing;
}
