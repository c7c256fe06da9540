/*
 * Replaces the screen with the board, built in both layouts.
 */
#include "game/main_menu.h"

#include "console/console.h"
#include "core/board_text.h"

void mainMenu() {
    consoleClear();
    consoleWriteLayouts(boardText(screenLayout::full), boardText(screenLayout::compact));
}
