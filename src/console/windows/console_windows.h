// What the Windows backend's files share: the owner of the console (console_owner_windows.cpp),
// which holds the console as the game found it, the console-event handler, the lock that keeps
// the handler from giving the console back while a screen is written, and the give-back.
#pragma once

#include <string_view>

#include "console/windows/windows_api.h"

// The console's keyboard (CONIN$), whatever standard input is redirected to;
// INVALID_HANDLE_VALUE without a console (CI, a detached process, Wine started without a
// terminal), and then there is no key to wait for.
HANDLE consoleKeyboard();
// The keyboard's mode when the game started, put back on every way out; false when there is
// no keyboard.
bool keyboardModeAtStart(DWORD &mode);

// Reads the output's mode as found (modeFound) and installs the console-event handler; called
// once, by backendBegin, before the output's mode changes. False when the output is no console.
bool consoleTake(HANDLE screens, DWORD &modeFound);
// True once the console is given back: nothing is written to it any more.
bool consoleGivenBack();

// Held while the main flow writes a screen or changes the console, and by the console-event
// handler, which takes it and never gives it back.
void lockConsole();
void unlockConsole();

// Puts the console back as it was found: the player's screen (consoleLeaveScreen), the output
// and keyboard modes. Only the first call does anything. Called with the lock held.
void giveConsoleBack(std::string_view keptScreen);
// The output side's part of it (output_windows.cpp): leaves the alternate screen, with
// keptScreen (the screen layer's last screen, empty for none) printed there once more.
void consoleLeaveScreen(std::string_view keptScreen);
