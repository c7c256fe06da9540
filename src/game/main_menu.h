// The board on the console.
#pragma once

// Clears the console and prints the board. Never waits.
void mainMenu();
