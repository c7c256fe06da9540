#include "game/size_notice.h"

#include "game/coach_mode.h"
#include "game/screen_size.h"

std::string sizeNoticeText(consoleSize need, consoleSize have) {
    return "Kavrel Poker needs a window of at least " + std::to_string(need.columns) +
           " columns and " + std::to_string(need.rows) + " rows;\nthis one has " +
           std::to_string(have.columns) + " columns and " + std::to_string(have.rows) +
           " rows.\n\nThe game starts as soon as the window is large enough,\n"
           "or at once when you press any key.\n";
}

std::string tooSmallText(consoleSize need) {
    return "The window is too small: Kavrel Poker needs " + std::to_string(need.columns) +
           " columns and " + std::to_string(need.rows) + " rows.\n";
}

namespace {

// Shows the notice until the window fits or a key plays anyway.
void noticeUntilFit(consoleSize need) {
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

} // namespace

void sizeNotice() {
    const consoleSize need = screenSizeNeeded(coachMode);
    noticeUntilFit(need);
    consoleFollowWindow(need, tooSmallText(need));
}
