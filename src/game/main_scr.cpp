/*
 * Replaces the screen with the title and waits for a key.
 */
#include "game/main_scr.h"

#include "console/console.h"
#include "core/title_text.h"

void mainScr() {
    consoleClear();
    consoleWriteLayouts(titleText(screenLayout::full), titleText(screenLayout::compact));
    consoleWaitKey();
}
