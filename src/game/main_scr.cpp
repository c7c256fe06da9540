/*
 * Shows the title in its layouts together, then blocks until a key comes.
 */
#include "game/main_scr.h"

#include "console/console.h"
#include "core/title_text.h"
#include "game/layout_texts.h"

void mainScr() {
    consoleClear();
    writeEachLayout([](const layoutRow &layout) { return titleText(layout.id); });
    consoleWaitKey();
}
