/*
 * Redraws the board by clearing the console and building the layouts from one snapshot; text below
 * it is written without clearing, so it comes after the board.
 */
#include "game/main_menu.h"

#include "console/console.h"
#include "core/below_lines.h"
#include "core/board_text.h"
#include "game/layout_texts.h"

void mainMenu() {
    consoleClear();
    const boardValues values = boardValuesNow();
    writeEachLayout([&values](const layoutRow &layout) { return boardText(layout.id, values); });
}

void writeBelowBoard(std::string_view text) {
    writeEachLayout(
        [text](const layoutRow &layout) { return belowLinesFromFull(layout.below, text); });
}
