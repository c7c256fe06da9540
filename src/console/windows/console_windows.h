// What the Windows backend's two files share: the console as the game found it, the lock that
// keeps the console-event handler from giving the console back while a screen is written, and
// the give-back itself.
#pragma once

#include "console/windows/windows_api.h"

// The console's keyboard (CONIN$), whatever standard input is redirected to;
// INVALID_HANDLE_VALUE without a console (CI, a detached process, Wine started without a
// terminal), and then there is no key to wait for.
HANDLE consoleKeyboard();
// The keyboard's mode when the game started, put back on every way out; false when there is
// no keyboard.
bool keyboardModeAtStart(DWORD &mode);

// Held while the main flow writes a screen or changes the console, and by the console-event
// handler, which takes it and never gives it back.
void lockConsole();
void unlockConsole();

// Puts the console back as it was found: the player's screen (leaving the alternate screen,
// with the last screen printed there once more when keepScreen), the output and keyboard
// modes. Only the first call does anything. Called with the lock held.
void giveConsoleBack(bool keepScreen);
