// Windows backend, output side: raw code page 437 output in one write per screen, and the
// exit. The console shows the bytes through its own code page; nothing is set on it. Also
// whether standard error is a console, for the options that answer without a screen.
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/text_out.h"
#include "console/windows/windows_api.h"

namespace {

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

screenCharset backendCharset() { return screenCharset::cp437; }

// The console has no alternate screen; each screen replaces the last one in place, and a
// redraw needs nothing in front of the text.
std::string backendBegin() { return {}; }

// The clear goes through the console's calls just before the screen is written.
void backendSend(std::string_view bytes, bool newScreen) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (newScreen) {
        clearConsoleBuffer(out);
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(bytes.size() - sent);
        DWORD n = 0;
        if (WriteFile(out, bytes.data() + sent, chunk, &n, nullptr) == 0) {
            outputFailed(GetLastError());
        }
        if (n == 0) {
            outputFailed(ERROR_WRITE_FAULT);
        }
        sent += n;
    }
}

// Nothing redraws behind the main flow's back here.
void backendBlockRedraws() {}

void backendUnblockRedraws() {}

// The last screen stays in the console anyway.
void backendExit(int status, bool /*keepScreen*/) { std::exit(status); }

bool consoleErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }
