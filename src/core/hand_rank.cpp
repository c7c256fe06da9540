#include "core/hand_rank.h"

namespace {

struct handTraits {
    int flush;    // all five suits equal
    int pairs;    // ordered pairs of positions with equal ranks
    int straight; // lowest rank, ace low, followed by the next four
    int quapi;    // ace, ten, jack, queen and king all present
};

handTraits traitsOf(const playerCards (&hand)[handSize]) {
    handTraits t{1, 0, 0, 0};
    char finalCard[handSize];
    for (int i = 0; i < handSize; ++i) {
        finalCard[i] = hand[i].number;
    }
    for (int i = 0; i < handSize; ++i) {
        for (int j = 0; j < handSize; ++j) {
            if (i == j) {
                continue;
            }
            if (hand[i].suit != hand[j].suit) {
                t.flush = 0;
            }
            if (finalCard[i] == finalCard[j]) {
                ++t.pairs;
            }
        }
    }
    // The straight scan starts at the lowest of A..X present; a hand with none of them
    // (only jacks, queens and kings) is never a straight.
    for (int k = 0; k <= 9; ++k) {
        if (forin(cardNumber[k], finalCard) == 0) {
            continue;
        }
        if (k == 0) {
            t.quapi = forin('X', finalCard) & forin('J', finalCard) & forin('Q', finalCard) &
                      forin('K', finalCard);
        }
        t.straight = 1;
        for (int n = k + 1; n <= k + 4; ++n) {
            if (n > 12 || forin(cardNumber[n], finalCard) == 0) {
                t.straight = 0;
            }
        }
        break;
    }
    return t;
}

} // namespace

int forin(char a, const char *ar) {
    for (int i = 0; i < handSize; ++i) {
        if (ar[i] == a) {
            return 1;
        }
    }
    return 0;
}

handCategory rankHand(const playerCards (&hand)[handSize]) {
    const handTraits t = traitsOf(hand);
    if (t.quapi == 1 && t.flush == 1) {
        return handCategory::royalFlush;
    }
    if (t.flush == 1 && t.straight == 1) {
        return handCategory::straightFlush;
    }
    if (t.pairs == 12) {
        return handCategory::fourOfAKind;
    }
    if (t.pairs == 8) {
        return handCategory::fullHouse;
    }
    if (t.flush == 1) {
        return handCategory::flush;
    }
    if (t.straight == 1 || t.quapi == 1) {
        return handCategory::straight;
    }
    if (t.pairs == 6) {
        return handCategory::threeOfAKind;
    }
    if (t.pairs == 4) {
        return handCategory::twoPairs;
    }
    if (t.pairs == 2) {
        return handCategory::onePair;
    }
    return handCategory::nothing;
}
