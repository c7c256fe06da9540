#include "game/size_notice.h"

#include "game/coach_mode.h"
#include "game/screen_size.h"

bool windowFits(consoleSize have, consoleSize need) {
    if (have.columns <= 0 || have.rows <= 0) {
        return true;
    }
    return have.columns >= need.columns && have.rows >= need.rows;
}

std::string sizeNoticeText(consoleSize need, consoleSize have) {
    return "Kavrel Poker needs a window of at least " + std::to_string(need.columns) +
           " columns and " + std::to_string(need.rows) + " rows;\nthis one has " +
           std::to_string(have.columns) + " columns and " + std::to_string(have.rows) +
           " rows.\n\nThe game starts as soon as the window is large enough,\n"
           "or at once when you press any key.\n";
}

void sizeNotice() {
    const consoleSize need = screenSizeNeeded(coachMode);
    for (;;) {
        const consoleSize have = consoleWindowSize();
        if (windowFits(have, need)) {
            return;
        }
        consoleClear();
        consoleWrite(sizeNoticeText(need, have));
        if (consoleWaitKeyOrResize()) {
            return; // play anyway
        }
    }
}
