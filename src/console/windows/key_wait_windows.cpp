// Windows key wait: one key from the console's keyboard through _getch, which reads the
// console input directly, apart from the buffered standard input.
#include <conio.h>

#include "console/console.h"
#include "console/windows/windows_api.h"

namespace {

// The console's keyboard, whatever standard input is redirected to. Without a console (CI, a
// detached process, Wine started without a terminal) there is no key to wait for.
bool hasConsoleKeyboard() {
    static const bool present = [] {
        const HANDLE in =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (in == INVALID_HANDLE_VALUE) {
            return false;
        }
        DWORD mode = 0;
        const bool isConsole = GetConsoleMode(in, &mode) != 0;
        CloseHandle(in);
        return isConsole;
    }();
    return present;
}

} // namespace

void consoleWaitKey() {
    consoleFlush();
    if (!hasConsoleKeyboard()) {
        return;
    }
    // An arrow or function key comes as two codes, 0 or 0xE0 and then the key's own code;
    // both are taken so the second neither ends the next wait nor reaches a prompt.
    const int first = _getch();
    if (first == 0 || first == 0xE0) {
        _getch();
    }
}
