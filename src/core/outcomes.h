// The outcomes of a final hand, one per category: what one chip of wager pays and the line
// settlement prints below the board. Settlement, the coach's pay table and the window-size
// figure all read them here. The pay table drawn on the board (paymatrix in state.h) is apart
// from this one and shows other figures for the straight flush and the straight.
#pragma once

#include <string_view>

#include "core/hand_rank.h"

struct outcome {
    handCategory category;
    int multiplier;        // chips paid per chip of wager; 0 for one pair and below
    std::string_view line; // printed after the board, its line end in front of it
};

inline constexpr int outcomeCount = static_cast<int>(handCategory::nothing) + 1;

// The outcome of a category.
const outcome &outcomeOf(handCategory category);
