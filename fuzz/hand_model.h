// The fuzz target's own reading of a hand: whether a dealt card is valid and what the final
// hand pays. Written apart from the game's classifier so that the two can disagree.
#pragma once

#include <string>

#include "game/state.h"

struct handOutcome {
    std::string message; // the outcome line, without the leading "\n\t"
    int multiplier;      // chips paid per chip of wager
};

// A suit code from 3 to 6, a rank symbol from "A23456789XJQK" and hide 0 or 1.
bool isDealtCard(const playerCards &c);

bool sameCard(const playerCards &a, const playerCards &b);

// The outcome row of the final hand (rank counts, lowest card from ace to ten, ace low in
// straights, ace high only for the royal).
handOutcome outcomeOf(const playerCards (&hand)[handSize]);
