// Windows backend, key waits: one key press from the console's keyboard, read as console input
// events, apart from the buffered standard input; the prompts, read from the same events key by
// key where standard input is the console; and the size of the console window, which the wait
// of the size notice, the key waits and the prompts watch. The keyboard's mode stays as found,
// processed input included, so Ctrl-C and Ctrl-Break reach the console-event handler during a wait
// too.
#include <iostream>

#include "console/backend.h"
#include "console/windows/console_windows.h"

namespace {

// The keyboard's mode as found (the console's owner keeps it).
DWORD foundMode() {
    DWORD mode = 0;
    (void)keyboardModeAtStart(mode);
    return mode;
}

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

// Keys pressed before the screen is written are dropped, so that none typed during the
// reveal pauses ends the wait after the game. Standard input's own buffer is not touched.
// A keyboard that sends escape sequences for its keys sends events for the wait.
bool backendStartKeyWait() {
    const HANDLE keyboard = consoleKeyboard();
    if (keyboard == INVALID_HANDLE_VALUE) {
        return false;
    }
    if ((foundMode() & ENABLE_VIRTUAL_TERMINAL_INPUT) != 0) {
        SetConsoleMode(keyboard, foundMode() & ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_INPUT));
    }
    FlushConsoleInputBuffer(keyboard);
    return true;
}

void backendEndKeyWait() {
    if ((foundMode() & ENABLE_VIRTUAL_TERMINAL_INPUT) != 0) {
        SetConsoleMode(consoleKeyboard(), foundMode());
    }
}

// Standard input is the console's keyboard and the screens go to a console: the prompts are
// read key by key and echoed by the game.
bool backendPromptReadsKeys() {
    static const bool keys = [] {
        DWORD mode = 0;
        return consoleKeyboard() != INVALID_HANDLE_VALUE &&
               GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
               GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    }();
    return keys;
}

// Keys typed ahead of the prompt stay in the console's input for it.
void backendStartPrompt() {
    if ((foundMode() & ENABLE_VIRTUAL_TERMINAL_INPUT) != 0) {
        SetConsoleMode(consoleKeyboard(),
                       foundMode() & ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_INPUT));
    }
}

void backendEndPrompt() { backendEndKeyWait(); }

// The character of a key press: ASCII as it is, any other as '?' (the reads look at digits and
// blanks only, and the screens show code page 437); -2 for a key without one (an arrow).
int promptCharOf(const INPUT_RECORD &record) {
    const wchar_t c = record.Event.KeyEvent.uChar.UnicodeChar;
    if (c == 0) {
        return -2;
    }
    return c < 0x80 ? static_cast<int>(c) : '?';
}

// The window is watched as in a key wait: a change of its size redraws the screen on show,
// with what was typed.
int backendPromptByte() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            INPUT_RECORD record;
            DWORD count = 0;
            if (ReadConsoleInputW(keyboard, &record, 1, &count) == 0) {
                return -1;
            }
            const int c = count == 1 ? promptCharOf(record) : -2;
            if (c >= 0) {
                return c;
            }
            continue;
        }
        if (backendWindowChanged()) {
            screenShowAgain(true);
        }
        if (WaitForSingleObject(keyboard, 100) == WAIT_FAILED) {
            return -1;
        }
    }
}

// Ctrl-Z, ended by Enter, as the console's own line input has it.
char backendEndOfInputKey() { return '\x1a'; }
bool backendEndOfInputNeedsEnter() { return true; }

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

// Standard input that is no console's keyboard (a pipe, a file) is read as the C runtime
// reads it.
std::istream &backendStreamInput() { return std::cin; }

// A console process has no stops to deal with meanwhile.
void backendSleepSecond() { Sleep(1000); }
