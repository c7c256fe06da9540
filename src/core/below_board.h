// The texts the game prints below the board, kept in one place so that the height of the
// tallest screen can be worked out from them.
#pragma once

#include <string_view>

inline constexpr std::string_view wagerPromptText = "\nplace your wager(1-10)";
inline constexpr std::string_view invalidWagerText = "\n\t\tEnter a valid number";
inline constexpr std::string_view tooFewChipsText = "\n\t\tInsufficient chips";
inline constexpr std::string_view holdPromptText =
    "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: ";
// Put in front of the outcome message of settlement.
inline constexpr std::string_view outcomeLeadText = "\n\t";
inline constexpr std::string_view gameOverText =
    "\n\t\t\t\t\t\t\tGAME OVER \n\t\t\t\t\tThank you for playing Video Poker";
