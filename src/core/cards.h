// A card in the hand as the board shows it, and the hand's size: the game state (state.h)
// holds the hand, the board's values (layout.h) a copy of it.
#pragma once

#include <cstdint>

struct playerCards {
    char suit;         // suit code 3..6 once dealt, 0 before the first deal
    char number;       // rank symbol from cardNumber once dealt, 0 before the first deal
    std::int32_t hide; // 1 face down, 0 face up
};

inline constexpr int handSize = 5;
