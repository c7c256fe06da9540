/*
 * Shows the title on a cleared console until a key arrives.
 */
#include "display/main_scr.h"

#include "console/console.h"

void mainScr() {
    consoleClear();
    consoleWrite(titleText());
    consoleWaitKey();
}
