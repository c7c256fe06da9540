// The board's text: chips, wager, pay table and hand, drawn from the game state.
#pragma once

#include <string>

// The board's text for the game state of this moment, code page 437 bytes.
std::string boardText();
