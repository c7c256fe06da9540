// Windows backend, key waits: one key press from the console's keyboard, read as console input
// events, apart from the buffered standard input; and the size of the console window, which
// the wait of the size notice watches. The keyboard's mode stays as found, processed input
// included, so Ctrl-C and Ctrl-Break reach the console-event handler during a wait too.
#include "console/backend.h"
#include "console/windows/console_windows.h"

namespace {

DWORD modeAtStart = 0;
bool haveMode = false;

// A key that only modifies others (Shift, Ctrl, Alt, the Windows keys, the locks) is not a key
// press of its own.
bool isModifier(WORD key) {
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
        return true;
    default:
        return false;
    }
}

bool isKeyPress(const INPUT_RECORD &record) {
    return record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown != 0 &&
           !isModifier(record.Event.KeyEvent.wVirtualKeyCode);
}

// True when a key press waits in the console's input. Other input (key releases, modifiers,
// mouse, focus and buffer-size events) is taken out of the way, so that it cannot keep the
// wait from seeing a key behind it.
bool keyPending(HANDLE keyboard) {
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (PeekConsoleInputW(keyboard, &record, 1, &count) == 0 || count == 0) {
            return false;
        }
        if (isKeyPress(record)) {
            return true;
        }
        ReadConsoleInputW(keyboard, &record, 1, &count);
    }
}

// Takes one key press. An arrow or function key is one event, so nothing of it is left for the
// next wait or a prompt. Returns when the console's input cannot be read any more.
void takeKey(HANDLE keyboard) {
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (ReadConsoleInputW(keyboard, &record, 1, &count) == 0) {
            return;
        }
        if (count == 1 && isKeyPress(record)) {
            return;
        }
    }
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

} // namespace

HANDLE consoleKeyboard() {
    static const HANDLE keyboard = [] {
        const HANDLE in =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (in != INVALID_HANDLE_VALUE && GetConsoleMode(in, &modeAtStart) == 0) {
            CloseHandle(in);
            return INVALID_HANDLE_VALUE;
        }
        haveMode = in != INVALID_HANDLE_VALUE;
        return in;
    }();
    return keyboard;
}

bool keyboardModeAtStart(DWORD &mode) {
    mode = modeAtStart;
    return haveMode;
}

// Keys pressed before the screen is written are dropped, so that none typed during the
// reveal pauses ends the wait after the game. Standard input's own buffer is not touched.
// A keyboard that sends escape sequences for its keys sends events for the wait.
bool backendStartKeyWait() {
    const HANDLE keyboard = consoleKeyboard();
    if (keyboard == INVALID_HANDLE_VALUE) {
        return false;
    }
    if ((modeAtStart & ENABLE_VIRTUAL_TERMINAL_INPUT) != 0) {
        SetConsoleMode(keyboard, modeAtStart & ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_INPUT));
    }
    FlushConsoleInputBuffer(keyboard);
    return true;
}

void backendEndKeyWait() {
    if ((modeAtStart & ENABLE_VIRTUAL_TERMINAL_INPUT) != 0) {
        SetConsoleMode(consoleKeyboard(), modeAtStart);
    }
}

consoleSize backendWindowSize() {
    lastSize = currentSize();
    return lastSize;
}

bool backendWindowChanged() {
    const consoleSize now = currentSize();
    return now.columns != lastSize.columns || now.rows != lastSize.rows;
}

// The console reports a change of its window only through its buffer, and not always, so
// the size is looked at again every tenth of a second while no key has come: once the game
// follows the window, a change redraws the screen on show (screenShowAgain).
void backendReadKey() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            takeKey(keyboard);
            return;
        }
        if (backendWindowChanged()) {
            screenShowAgain(true);
        }
        WaitForSingleObject(keyboard, 100);
    }
}

bool backendReadKeyOrChange() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            takeKey(keyboard);
            return true;
        }
        if (backendWindowChanged()) {
            return false;
        }
        WaitForSingleObject(keyboard, 100);
    }
}
