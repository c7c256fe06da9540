// Program-wide game state. The game code owns and changes it; the display only reads it.
#pragma once

#include <cstdint>

#include "core/cards.h"

extern playerCards card[handSize];
extern std::int32_t chips;
extern std::int32_t wager;
extern const std::int32_t paymatrix[9];
extern const char cardNumber[13]; // "A23456789XJQK", no terminator; 'X' is ten
extern const char cardSuit[4];    // 3..6: hearts, diamonds, clubs, spades in code page 437
extern std::int32_t cardMarker;   // hand position the next dealt card fills

// Puts every value back to how a fresh run starts (50 chips, zeroed hand, marker 0).
void resetState();
