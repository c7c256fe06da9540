// The notice shown in place of the title screen while the window is too small for the game.
#pragma once

#include <string>

#include "console/console.h"

// The compact board whatever the window's size (--compact); main sets it.
extern bool compactOnlyMode;

// True when both directions of the size are known (above 0).
bool sizeKnown(consoleSize size);

// The notice's text: the size the game needs (the compact board's), the size the full board
// needs, the size it has, how to get a larger window on the kind of console given, and how to
// go on.
std::string sizeNoticeText(consoleSize need, consoleSize fullNeed, consoleSize have,
                           consoleKind on);

// The line shown in place of the screens when the window becomes too small during the game.
std::string tooSmallText(consoleSize need);

// A window of the game's own whose size is known is first fitted to the full board's screens
// (consoleFitWindow). Then, while the window is known to be too small for the compact board's
// screens, shows the
// notice and waits: each change of the window's size checks it again and redraws the notice, and
// any key plays anyway. Returns at once when the window fits, or when its size is not known; the
// size the screens need is worked out only for a window whose size is known. From then on the
// screens follow a window whose size is known (consoleFollowWindow): the full board where it
// fits, else the compact one, and tooSmallText for a window that becomes too small for that.
void sizeNotice();
