// The texts the game prints below the board apart from the outcome lines and the coach's
// lines: the prompts, the rejected wagers, the line end written when the input ends and the
// farewell. The outcome lines are in the outcome table (core/outcomes.h), the coach's lines
// (the advice, the verdict, the tally, the session's figures and the warning) are made by
// game/coach_lines.h; the window size the screens need is worked out from all of them
// (game/screen_size.cpp).
#pragma once

#include <string_view>

inline constexpr std::string_view wagerPromptText = "\nplace your wager(1-10)";
inline constexpr std::string_view invalidWagerText = "\n\t\tEnter a valid number";
inline constexpr std::string_view tooFewChipsText = "\n\t\tInsufficient chips";
inline constexpr std::string_view holdPromptText =
    "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: ";
// Written at a prompt when standard input has ended, so the shell's prompt starts on a line
// of its own.
inline constexpr std::string_view inputEndedText = "\n";
inline constexpr std::string_view gameOverText =
    "\n\t\t\t\t\t\t\tGAME OVER \n\t\t\t\t\tThank you for playing Video Poker";
