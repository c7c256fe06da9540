// The exact chance of each final category of one hold, under this game's dealer: what the
// coach's expected payout is made of, category by category.
#pragma once

#include <array>

#include "coach/pay_table.h"
#include "core/outcomes.h"
#include "core/state.h"

inline constexpr int deckSize = 52;
inline constexpr int suitCount = 4;

// The odds code numbers a card suit * 13 + rank: suits in cardSuit order (hearts 0 to spades
// 3), ranks in cardNumber order (ace 0 to king 12).
int cardIdOf(const playerCards &card); // -1 for a card that is not dealt
// The card numbers of a hand's five cards; false when one of them is not dealt yet.
bool cardIdsOf(const playerCards (&hand)[handSize], int (&ids)[handSize]);
playerCards cardOfId(int id); // face up

using outcomeChances = std::array<double, outcomeCount>; // by handCategory

// The chance of each category when the hand keeps the positions in `hold` (bit p keeps
// position p) and the dealer replaces the others: in increasing position, each from all 52
// cards until it differs from every card below it. Only the kept positions of `cards` are
// read; kept cards may repeat.
outcomeChances holdOutcomes(const int (&cards)[handSize], int hold);

// The expected pay per chip of wager of those chances.
double payOf(const outcomeChances &chances);
