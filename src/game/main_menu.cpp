#include "game/main_menu.h"

#include "console/console.h"
#include "core/board_text.h"
#include "core/compact_lines.h"

void mainMenu() {
    consoleClear();
    consoleWriteLayouts(boardText(screenLayout::full), boardText(screenLayout::compact));
}

void writeBelowBoard(std::string_view text) { consoleWriteLayouts(text, compactFromFull(text)); }
