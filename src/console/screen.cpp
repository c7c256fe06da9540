// The screen layer: the screens of console.h over the platform's backend (backend.h). A
// screen is built in memory and goes out in one write at the next flush; a clear is held back
// until then, so the old screen stays on show until the new one is ready. The screen on show
// is kept for a redraw and for the end of the run.
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"

namespace {

std::string pending;       // the screen being built, translated, not sent yet
bool clearPending = false; // pending begins a new screen
bool keepScreen = false;

// The screen on show: backendBegin's prefix, then the text sent since the last clear. Read by
// the backend's asynchronous code; changed only between backendBlockRedraws and
// backendUnblockRedraws.
std::string shown;
std::size_t shownPrefix = 0;

} // namespace

const std::string_view closeWindowLine = "Press any key to close this window.";

consoleKind consoleKindOf() { return backendKind(); }

void consoleBegin() {
    backendBlockRedraws();
    shown = backendBegin();
    shownPrefix = shown.size();
    backendUnblockRedraws();
}

void consoleWrite(std::string_view text) {
    switch (backendCharset()) {
    case screenCharset::utf8:
        appendUtf8(pending, text);
        break;
    case screenCharset::ascii:
        appendAscii(pending, text);
        break;
    case screenCharset::cp437:
        pending += text;
        break;
    }
}

void consoleFlush() {
    if (pending.empty() && !clearPending) {
        return;
    }
    backendBlockRedraws();
    if (clearPending) {
        shown.resize(shownPrefix);
    }
    shown += pending;
    const bool newScreen = clearPending;
    clearPending = false;
    backendSend(pending, newScreen);
    pending.clear();
    backendUnblockRedraws();
}

void consoleClear() {
    consoleFlush();
    clearPending = true;
}

// Keys typed before the screen went out are discarded first, then the screen is sent, then
// the key is read.
void consoleWaitKey() {
    const bool keyboard = backendStartKeyWait();
    consoleFlush();
    if (keyboard) {
        backendReadKey();
        backendEndKeyWait();
    }
}

bool consoleWaitKeyOrResize() {
    const bool keyboard = backendStartKeyWait();
    consoleFlush();
    if (!keyboard) {
        return true; // no keyboard: nobody can resize for it either; play
    }
    const bool key = backendReadKeyOrChange();
    backendEndKeyWait();
    return key;
}

consoleSize consoleWindowSize() { return backendWindowSize(); }

bool consoleFitWindow(consoleSize need) {
    if (!backendWindowIsOwn()) {
        return false;
    }
    backendFitWindow({need.columns, need.rows + 1});
    return true;
}

void consoleSleepSecond() {
    consoleFlush(); // the screen before the pause is on show during it
    backendSleepSecond();
}

void consoleKeepScreen() { keepScreen = true; }

namespace {

// The window closes as the process ends: the last screen stays on show, with a line of its own
// under it, until a key. The line is not part of the screen kept on the player's buffer.
void holdLastScreen() {
    consoleFlush();
    const std::size_t screenEnd = shown.size();
    if (screenEnd > shownPrefix && shown.back() != '\n') {
        consoleWrite("\n");
    }
    consoleWrite(closeWindowLine);
    consoleWaitKey();
    backendBlockRedraws();
    shown.resize(screenEnd);
    backendUnblockRedraws();
}

} // namespace

void consoleExit(int status) {
    if (backendWindowIsOwn()) {
        holdLastScreen();
    }
    consoleFlush();
    backendExit(status, keepScreen);
}

std::string_view screenRedrawBytes() { return shown; }

std::string_view screenShownText() { return std::string_view(shown).substr(shownPrefix); }

void screenRedraw() {
    backendBlockRedraws();
    backendSend(screenShownText(), true);
    backendUnblockRedraws();
}

void screenReset() {
    pending.clear();
    clearPending = false;
    keepScreen = false;
    shown.clear();
    shownPrefix = 0;
}
