// The board's text: chips, wager, pay table and hand, drawn from the game state.
#pragma once

#include <string>

#include "core/layout.h"

// The board's text in a layout for the game state of this moment, code page 437 bytes.
std::string boardText(screenLayout layout = screenLayout::full);
