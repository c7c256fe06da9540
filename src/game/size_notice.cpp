#include "game/size_notice.h"

#include "game/coach_mode.h"
#include "game/screen_size.h"

bool compactOnlyMode = false;

bool sizeKnown(consoleSize size) { return size.columns > 0 && size.rows > 0; }

std::string sizeNoticeText(consoleSize need, consoleSize fullNeed, consoleSize have,
                           consoleKind on) {
    // A console window grows by its edge, by maximizing or, in cells, with a smaller font.
    const char *howToGrow =
        on == consoleKind::windowsConsole
            ? "To make it larger, drag an edge of the window or maximize it;\n"
              "with a smaller font (Ctrl and the mouse wheel) more fits in it.\n"
              "\n"
            : "";
    return "Kavrel Poker needs a window of at least " + std::to_string(need.columns) +
           " columns and " + std::to_string(need.rows) + " rows\n(" +
           std::to_string(fullNeed.columns) + " columns and " + std::to_string(fullNeed.rows) +
           " rows for the full board);\nthis one has " + std::to_string(have.columns) +
           " columns and " + std::to_string(have.rows) + " rows.\n\n" + howToGrow +
           "The game starts as soon as the window is large enough,\n"
           "or at once when you press any key.\n";
}

std::string tooSmallText(consoleSize need) {
    return "The window is too small: Kavrel Poker needs " + std::to_string(need.columns) +
           " columns and " + std::to_string(need.rows) + " rows.\n";
}

// A window of the game's own is grown to the full board; where the screen does not allow it,
// the compact board plays in it.
void sizeNotice() {
    consoleSize need{}; // worked out once, and only for a window whose size is known
    consoleSize compactNeed{};
    for (;;) {
        consoleSize have = consoleWindowSize();
        if (!sizeKnown(have)) {
            return; // nothing to follow either
        }
        if (!sizeKnown(need)) {
            need = screenSizeNeeded(coachMode);
            compactNeed = screenSizeNeeded(coachMode, screenLayout::compact);
            if (consoleFitWindow(compactOnlyMode ? compactNeed : need)) {
                have = consoleWindowSize(); // a window of the game's own, fitted to the screens
            }
        }
        if (windowFits(have, compactNeed)) {
            break;
        }
        consoleClear();
        consoleWrite(sizeNoticeText(compactNeed, need, have, consoleKindOf()));
        if (consoleWaitKeyOrResize()) {
            break; // play anyway
        }
    }
    consoleFollowWindow(need, compactNeed, tooSmallText(compactNeed));
}
