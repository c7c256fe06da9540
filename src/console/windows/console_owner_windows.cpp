// Windows backend, the one owner of the console: the keyboard's and the output's modes as
// found, the console-event handler (Ctrl-C, Ctrl-Break, the window closed, the user logging off,
// the system shutting down), the lock that keeps it from giving the console back while a screen
// is written, and the give-back on every way out.
#include <atomic>

#include "console/windows/console_windows.h"

namespace {

DWORD keyboardModeFound = 0;
bool haveKeyboardMode = false;
HANDLE output = INVALID_HANDLE_VALUE;
DWORD outputModeFound = 0;
bool haveOutputMode = false;

// Changed only with the lock held.
bool givenBack = false;
// Set once the console is all given back; read by the console-event handler without the lock,
// which a failed write's last key wait keeps.
std::atomic<bool> consoleRestored = false;

CRITICAL_SECTION consoleLock;

// The lock exists before anything can take it: the console-event handler is installed after it.
struct lockSetup {
    lockSetup() { InitializeCriticalSection(&consoleLock); }
} setupLock;

// The handler runs on a thread of its own. It waits for a screen being written, gives the
// console back and ends the process as the system's own handler would.
BOOL WINAPI onConsoleEvent(DWORD /*event*/) {
    if (!consoleRestored) {
        lockConsole();
        giveConsoleBack({});
    }
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

} // namespace

HANDLE consoleKeyboard() {
    static const HANDLE keyboard = [] {
        const HANDLE in =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (in != INVALID_HANDLE_VALUE && GetConsoleMode(in, &keyboardModeFound) == 0) {
            CloseHandle(in);
            return INVALID_HANDLE_VALUE;
        }
        haveKeyboardMode = in != INVALID_HANDLE_VALUE;
        return in;
    }();
    return keyboard;
}

bool keyboardModeAtStart(DWORD &mode) {
    (void)consoleKeyboard();
    mode = keyboardModeFound;
    return haveKeyboardMode;
}

bool consoleTake(HANDLE screens, DWORD &modeFound) {
    output = screens;
    haveOutputMode = GetConsoleMode(output, &outputModeFound) != 0;
    modeFound = outputModeFound;
    (void)consoleKeyboard(); // opened, and its mode read, before anything changes it
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    return haveOutputMode;
}

bool consoleGivenBack() { return givenBack; }

void lockConsole() { EnterCriticalSection(&consoleLock); }

void unlockConsole() { LeaveCriticalSection(&consoleLock); }

void giveConsoleBack(std::string_view keptScreen) {
    if (givenBack) {
        return;
    }
    givenBack = true;
    consoleLeaveScreen(keptScreen);
    if (haveOutputMode) {
        SetConsoleMode(output, outputModeFound);
    }
    if (haveKeyboardMode) {
        SetConsoleMode(consoleKeyboard(), keyboardModeFound);
    }
    consoleRestored = true;
}
