// Windows console: raw code page 437 output in one write per screen, and the exit. The console
// shows the bytes through its own code page; nothing is set on it.
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/windows/windows_api.h"

namespace {

std::string pending;       // the screen being built, as code page 437 bytes
bool clearPending = false; // the console is to be cleared just before pending is written

// Blanks the whole screen buffer and puts the cursor at the top left, as "cls" does, without
// starting a command interpreter. Output that is not a console (a file, a pipe) is left alone.
void clearConsoleBuffer(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(out, &info) == 0) {
        return;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterA(out, ' ', cells, home, &written);
    FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(out, home);
}

// The system's text for an error code, without its line end.
std::string errorText(DWORD error) {
    char *text = nullptr;
    const DWORD size = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char *>(&text), 0, nullptr);
    std::string out = size > 0 ? std::string(text, size) : "error " + std::to_string(error);
    LocalFree(text);
    while (!out.empty() &&
           (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.')) {
        out.pop_back();
    }
    return out;
}

// Standard output refused the screen: say why on standard error and end with status 1.
[[noreturn]] void outputFailed(DWORD error) {
    const std::string message =
        "kavrel-poker: cannot write to standard output: " + errorText(error) + "\n";
    DWORD n = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()),
              &n, nullptr);
    std::exit(1);
}

} // namespace

// The console has no alternate screen; each screen replaces the last one in place.
void consoleBegin() {}

void consoleWrite(std::string_view text) { pending.append(text); }

void consoleFlush() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (clearPending) {
        clearPending = false;
        clearConsoleBuffer(out);
    }
    std::size_t sent = 0;
    while (sent < pending.size()) {
        const DWORD chunk = static_cast<DWORD>(pending.size() - sent);
        DWORD n = 0;
        if (WriteFile(out, pending.data() + sent, chunk, &n, nullptr) == 0) {
            outputFailed(GetLastError());
        }
        if (n == 0) {
            outputFailed(ERROR_WRITE_FAULT);
        }
        sent += n;
    }
    pending.clear();
}

// The clear waits for the next flush, so the old screen stays up until the new one is ready.
void consoleClear() {
    consoleFlush();
    clearPending = true;
}

// The last screen stays in the console anyway.
void consoleKeepScreen() {}

void consoleExit(int status) {
    consoleFlush();
    std::exit(status);
}
