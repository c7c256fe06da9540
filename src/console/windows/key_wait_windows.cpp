// Windows backend, key waits: one key press from the console's keyboard, read as console input
// events, apart from the buffered standard input; the prompts, read from the same events key by
// key where standard input is the console; and the size of the console window, which the wait
// of the size notice, the key waits and the prompts watch, each returning to the screen layer at
// a change. The keyboard's mode stays as found,
// processed input included, so Ctrl-C and Ctrl-Break reach the console-event handler during a wait
// too.
#include <iostream>
#include <string>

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
consoleSize toldSize; // the size a wait last returned newSize for

bool sameSize(consoleSize a, consoleSize b) { return a.columns == b.columns && a.rows == b.rows; }

// The console window's size now.
consoleSize currentSize() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
        return {};
    }
    return {info.srWindow.Right - info.srWindow.Left + 1,
            info.srWindow.Bottom - info.srWindow.Top + 1};
}

// True once for each change of the window's size since backendWindowSize: a wait returns
// newSize for it, and waits on while the window stays at that size.
bool newSizeToTell() {
    const consoleSize now = currentSize();
    if (sameSize(now, lastSize) || sameSize(now, toldSize)) {
        return false;
    }
    toldSize = now;
    return true;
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

// The bytes of a key press, as a terminal would send them: a character as ASCII (any other as
// '?': the reads look at digits and blanks only, and the screens show code page 437), an
// editing key as its escape sequence (the prompt's line editing takes both alike); empty for a
// key the line has no use for (Escape, a function key). A key held down repeats.
std::string promptBytesOf(const INPUT_RECORD &record) {
    const KEY_EVENT_RECORD &key = record.Event.KeyEvent;
    const char *sequence = nullptr;
    switch (key.wVirtualKeyCode) {
    case VK_LEFT:
        sequence = "\x1b[D";
        break;
    case VK_RIGHT:
        sequence = "\x1b[C";
        break;
    case VK_UP:
        sequence = "\x1b[A";
        break;
    case VK_DOWN:
        sequence = "\x1b[B";
        break;
    case VK_HOME:
        sequence = "\x1b[H";
        break;
    case VK_END:
        sequence = "\x1b[F";
        break;
    case VK_DELETE:
        sequence = "\x1b[3~";
        break;
    case VK_ESCAPE:
        return {};
    default:
        break;
    }
    std::string bytes;
    for (WORD n = key.wRepeatCount == 0 ? 1 : key.wRepeatCount; n > 0; --n) {
        if (sequence != nullptr) {
            bytes += sequence;
        } else if (key.uChar.UnicodeChar != 0) {
            const wchar_t c = key.uChar.UnicodeChar;
            bytes += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return bytes;
}

// The window is watched as in a key wait: a change of its size returns newSize, for the
// screen on show to be redrawn with what was typed. The bytes of one key press go out one by
// one.
backendWake backendPromptByte(int &byte) {
    static std::string keyBytes;
    static std::size_t next = 0;
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (next < keyBytes.size()) {
            byte = static_cast<unsigned char>(keyBytes[next++]);
            return backendWake::done;
        }
        if (keyPending(keyboard)) {
            INPUT_RECORD record;
            DWORD count = 0;
            if (ReadConsoleInputW(keyboard, &record, 1, &count) == 0) {
                byte = -1;
                return backendWake::done;
            }
            keyBytes = count == 1 ? promptBytesOf(record) : std::string();
            next = 0;
            continue;
        }
        if (newSizeToTell()) {
            return backendWake::newSize;
        }
        if (WaitForSingleObject(keyboard, 100) == WAIT_FAILED) {
            byte = -1;
            return backendWake::done;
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

bool backendWindowChanged() { return !sameSize(currentSize(), lastSize); }

// The console reports a change of its window only through its buffer, and not always, so
// the size is looked at again every tenth of a second while no key has come: a change returns
// newSize, for the screen layer to redraw the screen on show once the game follows the window.
backendWake backendReadKey() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            takeKey(keyboard);
            return backendWake::done;
        }
        if (newSizeToTell()) {
            return backendWake::newSize;
        }
        WaitForSingleObject(keyboard, 100);
    }
}

backendWake backendReadKeyOrChange() {
    const HANDLE keyboard = consoleKeyboard();
    for (;;) {
        if (keyPending(keyboard)) {
            takeKey(keyboard);
            return backendWake::done;
        }
        if (backendWindowChanged()) {
            return backendWake::newSize;
        }
        WaitForSingleObject(keyboard, 100);
    }
}

// Standard input that is no console's keyboard (a pipe, a file) is read as the C runtime
// reads it; nothing asks for a redraw while it waits.
std::istream &backendStreamInput() { return std::cin; }

backendWake backendStreamWait() { return backendWake::done; }

// A console process has no stops to deal with meanwhile: the pause is never woken.
backendWake backendSleepSecond(bool goOn) {
    if (!goOn) {
        Sleep(1000);
    }
    return backendWake::done;
}
