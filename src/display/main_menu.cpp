/*
 * Puts the board, built at call time, on a cleared console.
 */
#include "display/main_menu.h"

#include "console/console.h"

void mainMenu() {
    consoleClear();
    consoleWrite(boardText());
}
