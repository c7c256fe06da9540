/*
 * Deals one card into the shared hand: dealerDraw yields suit and rank indexes, and the lambda
 * tells it which cards lower positions already hold.
 */
#include "game/card_generator.h"

#include "console/console.h"
#include "core/dealer.h"
#include "core/state.h"

void cardGenerator() {
    const int p = cardMarker;
    const dealtCard c = dealerDraw(consoleRandom, [p](int suit, int rank) {
        // At position 0 there is nothing to compare.
        for (int i = 0; i < p; ++i) {
            if (card[i].suit == cardSuit[suit] && card[i].number == cardNumber[rank]) {
                return true;
            }
        }
        return false;
    });
    card[p].suit = cardSuit[c.suit];
    card[p].number = cardNumber[c.rank];
    card[p].hide = 1;
    cardMarker = markerAfter(p);
}
