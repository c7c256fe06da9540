// The board as the fuzz target expects it, assembled from the test-side copy of the screen
// texts rather than from the game's display code.
#pragma once

#include <cstdint>
#include <string>

#include "core/state.h"

// The whole board for the given balance, wager and hand, code page 437 bytes.
std::string expectedBoard(std::int64_t chips, std::int64_t wager,
                          const playerCards (&hand)[handSize]);
