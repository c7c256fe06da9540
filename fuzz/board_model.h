// The screens as the fuzz target expects them, built from the printed layout rather than
// from the game's display code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/state.h"

// The whole board for the given balance, wager and hand, code page 437 bytes.
std::string expectedBoard(std::int64_t chips, std::int64_t wager,
                          const playerCards (&hand)[handSize]);

// True when text is a well-formed title screen: fourteen lines inside a frame whose right
// bar stands at column 107 (tab stops every 8 columns), printable ASCII only.
bool isTitleScreen(std::string_view text);
