// The board on the console.
#pragma once

#include <string_view>

// Clears the console and prints the board. Never waits.
void mainMenu();

// Prints a text of the full board's below the board: in each layout laid out as its row says
// (core/below_lines.h).
void writeBelowBoard(std::string_view text);
