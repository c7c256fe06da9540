// The board: chips, wager, pay table and hand. Its text (board_text.cpp, pure, in kavrel_core)
// and the operation that prints it (main_menu.cpp, in kavrel_game).
#pragma once

#include <string>

// The board's text for the game state of this moment, code page 437 bytes.
std::string boardText();

// Clears the console and prints the board. Never waits.
void mainMenu();
