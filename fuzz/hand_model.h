// The fuzz target's own reading of a hand: whether a dealt card is valid and what the final
// hand pays. Written apart from the game's classifier so that the two can disagree.
#pragma once

#include "core/state.h"
#include "screen_texts.h"

// A suit code from 3 to 6, a rank symbol from "A23456789XJQK" and hide 0 or 1.
bool isDealtCard(const playerCards &c);

bool sameCard(const playerCards &a, const playerCards &b);

// The outcome of the final hand, its line and what it pays (rank counts, lowest card from ace
// to ten, ace low in straights, ace high only for the royal).
const screenText::outcomeLine &outcomeOf(const playerCards (&hand)[handSize]);
