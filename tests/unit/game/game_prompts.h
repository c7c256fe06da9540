// The texts that the game prints below the board, shared by the game tests.
#pragma once

#include <string>

inline const std::string wagerPrompt = "\nplace your wager(1-10)";
inline const std::string holdPrompt =
    "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: ";
inline const std::string invalidWager = "\n\t\tEnter a valid number" + wagerPrompt;
inline const std::string tooFewChips = "\n\t\tInsufficient chips" + wagerPrompt;
