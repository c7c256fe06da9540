// The notice shown in place of the title screen while the window is too small for the game.
#pragma once

#include <string>

#include "console/console.h"

// The notice's text: the size the game needs, the size it has, and how to go on.
std::string sizeNoticeText(consoleSize need, consoleSize have);

// The line shown in place of the screens when the window becomes too small during the game.
std::string tooSmallText(consoleSize need);

// While the window is known to be too small for the screens, shows the notice and waits:
// each change of the window's size checks it again and redraws the notice, and any key plays
// anyway. Returns at once when the window fits. From then on the screens follow the window
// (consoleFollowWindow), with tooSmallText for a window that becomes too small.
void sizeNotice();
