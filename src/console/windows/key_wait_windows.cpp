// Windows backend, key waits: one key from the console's keyboard through _getch, which reads
// the console input directly, apart from the buffered standard input; and the size of the
// console window, which the wait of the size notice watches.
#include <conio.h>

#include "console/backend.h"
#include "console/windows/windows_api.h"

namespace {

// The console's keyboard, whatever standard input is redirected to. Without a console (CI, a
// detached process, Wine started without a terminal) there is no key to wait for.
HANDLE consoleKeyboard() {
    static const HANDLE keyboard = [] {
        const HANDLE in =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        DWORD mode = 0;
        if (in != INVALID_HANDLE_VALUE && GetConsoleMode(in, &mode) == 0) {
            CloseHandle(in);
            return INVALID_HANDLE_VALUE;
        }
        return in;
    }();
    return keyboard;
}

consoleSize lastSize; // as backendWindowSize last saw it

// The console window's size now.
consoleSize currentSize() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
        return {};
    }
    return {info.srWindow.Right - info.srWindow.Left + 1,
            info.srWindow.Bottom - info.srWindow.Top + 1};
}

// Takes one key press whole. An arrow or function key comes as two codes, 0 or 0xE0 and then
// the key's own code; both are taken so the second neither ends the next wait nor reaches a
// prompt.
void takeKey() {
    const int first = _getch();
    if (first == 0 || first == 0xE0) {
        _getch();
    }
}

} // namespace

// Keys pressed before the screen is written are dropped, so that none typed during the
// reveal pauses ends the wait after the game. Standard input's own buffer is not touched.
bool backendStartKeyWait() {
    const HANDLE keyboard = consoleKeyboard();
    if (keyboard == INVALID_HANDLE_VALUE) {
        return false;
    }
    FlushConsoleInputBuffer(keyboard);
    return true;
}

void backendReadKey() { takeKey(); }

void backendEndKeyWait() {}

consoleSize backendWindowSize() {
    lastSize = currentSize();
    return lastSize;
}

bool backendWindowChanged() {
    const consoleSize now = currentSize();
    return now.columns != lastSize.columns || now.rows != lastSize.rows;
}

namespace {

// True when a key press waits in the console's input. Other input (key releases, mouse,
// focus and buffer-size events) is taken out of the way, so that it cannot keep the wait
// from seeing a key behind it.
bool keyPending(HANDLE keyboard) {
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (PeekConsoleInputW(keyboard, &record, 1, &count) == 0 || count == 0) {
            return false;
        }
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown != 0) {
            return true;
        }
        ReadConsoleInputW(keyboard, &record, 1, &count);
    }
}

} // namespace

// The console reports a change of its window only through its buffer, and not always, so
// the size is looked at again every tenth of a second while no key has come.
bool backendReadKeyOrChange() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            takeKey();
            return true;
        }
        if (backendWindowChanged()) {
            return false;
        }
        WaitForSingleObject(keyboard, 100);
    }
}
