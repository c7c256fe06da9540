// The dealer's rule for one card, over any random source: the game's cardGenerator, the
// odds simulation and the session solver's deal chances all follow this one rule.
#pragma once

#include "core/state.h"

// A card as the dealer draws it: suit index 0..3 (cardSuit order), rank index 0..12
// (cardNumber order).
struct dealtCard {
    int suit;
    int rank;
};

// Draws a suit (random() % 4), then a rank (random() % 13), and both again while taken(suit,
// rank) says the card equals one below the position being filled. Two draws per attempt.
template <class Random, class Taken> dealtCard dealerDraw(Random &&random, Taken &&taken) {
    for (;;) {
        const auto suit = static_cast<int>(random() % 4);
        const auto rank = static_cast<int>(random() % 13);
        if (!taken(suit, rank)) {
            return dealtCard{suit, rank};
        }
    }
}

// The same rule on a hand of card numbers (suit * 13 + rank, -1 for none): fills position p
// with a card that differs from those at positions 0 to p - 1.
template <class Random> void dealerDrawAt(int (&cards)[handSize], int p, Random &&random) {
    const dealtCard c = dealerDraw(random, [&cards, p](int suit, int rank) {
        for (int i = 0; i < p; ++i) {
            if (cards[i] == suit * 13 + rank) {
                return true;
            }
        }
        return false;
    });
    cards[p] = c.suit * 13 + c.rank;
}

// The position after p, 4 wrapping to 0: where the dealer goes on after filling p.
constexpr int markerAfter(int p) { return p + 1 == handSize ? 0 : p + 1; }

// One game's two deals on a hand of card numbers, as the game deals them: the fresh deal
// fills the five positions from the marker on, wrapping; the draw replaces the cards hold does
// not keep (bit p: position p kept), lowest position first, and leaves the marker after the
// last card replaced (where it was when hold keeps all five).
template <class Random> void dealerDealFresh(int (&cards)[handSize], int marker, Random &&random) {
    for (int n = 0; n < handSize; ++n) {
        dealerDrawAt(cards, (marker + n) % handSize, random);
    }
}

template <class Random>
void dealerDrawUnheld(int (&cards)[handSize], int hold, int &marker, Random &&random) {
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) == 0) {
            dealerDrawAt(cards, p, random);
            marker = markerAfter(p);
        }
    }
}
