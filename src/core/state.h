// Program-wide game state. The game code owns and changes it; the display only reads it.
#pragma once

#include <cstdint>

struct playerCards {
    char suit;         // suit code 3..6 once dealt, 0 before the first deal
    char number;       // rank symbol from cardNumber once dealt, 0 before the first deal
    std::int32_t hide; // 1 face down, 0 face up
};

inline constexpr int handSize = 5;

extern playerCards card[handSize];
extern std::int32_t chips;
extern std::int32_t wager;
extern const std::int32_t paymatrix[9];
extern const char cardNumber[13]; // "A23456789XJQK", no terminator; 'X' is ten
extern const char cardSuit[4];    // 3..6: hearts, diamonds, clubs, spades in code page 437
extern std::int32_t cardMarker;   // hand position the next dealt card fills

// Puts every value back to how a fresh run starts (50 chips, zeroed hand, marker 0).
void resetState();
