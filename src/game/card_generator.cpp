#include "game/card_generator.h"

#include "console/console.h"
#include "core/state.h"

namespace {

// True when the card at p has the same suit and rank as a card below it.
bool repeatsLower(int p) {
    for (int i = 0; i < p; ++i) {
        if (card[i].suit == card[p].suit && card[i].number == card[p].number) {
            return true;
        }
    }
    return false;
}

} // namespace

void cardGenerator() {
    const int p = cardMarker;
    do {
        // Suit first, then rank: two draws per attempt.
        card[p].suit = cardSuit[consoleRandom() % 4];
        card[p].number = cardNumber[consoleRandom() % 13];
        card[p].hide = 1;
    } while (repeatsLower(p));
    cardMarker = (p + 1 == handSize) ? 0 : p + 1;
}
