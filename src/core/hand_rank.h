// Classification of a five-card hand into one of the outcome categories (what each pays and
// the line it prints: core/outcomes.h).
#pragma once

#include "core/state.h"

enum class handCategory {
    royalFlush,
    straightFlush,
    fourOfAKind,
    fullHouse,
    flush,
    straight,
    threeOfAKind,
    twoPairs,
    onePair,
    nothing,
};

// 1 when the character a occurs among the five characters of ar, else 0.
int forin(char a, const char *ar);

// The first category, in the order of the enum, that the hand meets. Cards may repeat;
// each copy counts like any other card of its rank.
handCategory rankHand(const playerCards (&hand)[handSize]);
