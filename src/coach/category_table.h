// The final category of a hand looked up from its ranks and whether all five suits agree,
// as the coach's pay lookup does for pays. Filled once from the game's classifier.
#pragma once

#include "core/hand_rank.h"

inline constexpr int categoryCount = 10; // handCategory values, royal flush to nothing

// The category of the hands whose ranks form multiset `index` (see rankShare), flush or not.
handCategory multisetCategory(int index, bool flush);
