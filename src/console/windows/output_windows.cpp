// Windows backend, output side. On a console, each screen goes out as UTF-16 in one
// WriteConsoleW call, so the suits and frames show whatever the console's code page and
// whether or not it interprets escape sequences; where it can interpret them, the screens are
// drawn on its alternate screen and the player's screen comes back at the end. Output that is
// no console (a file, a pipe) gets the code page 437 bytes as they are. Every way out (the
// end, Ctrl-C, Ctrl-Break, closing the window, a failed write) gives the console back, through
// its owner (console_owner_windows.cpp). Also
// whether standard error is a console, for the options that answer without a screen.
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/cp437.h"
#include "console/text_out.h"
#include "console/windows/console_windows.h"

namespace {

constexpr std::string_view enterAltScreen = "\x1b[?1049h";
constexpr std::string_view leaveAltScreen = "\x1b[?1049l";
// Cursor home and erase the display; the console's own scrollback is left alone.
constexpr std::string_view clearSequence = "\x1b[H\x1b[2J";

// Decided once, by backendBegin.
HANDLE output = INVALID_HANDLE_VALUE;
bool outputIsConsole = false;
bool useEscapes = false; // the console took virtual-terminal processing

// Changed only with the lock held.
bool onAltScreen = false;

// The line under the last screen in a window of the game's own (backendBegin).
std::string_view closingLine;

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

// Writes all of bytes to a file or pipe as they are; the error code when that fails.
DWORD writeBytes(HANDLE to, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD n = 0;
        if (WriteFile(to, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr) == 0) {
            return GetLastError();
        }
        if (n == 0) {
            return ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(n);
    }
    return ERROR_SUCCESS;
}

// Writes all of text to the console; one call takes a whole screen. The error code when that
// fails.
DWORD writeConsoleText(HANDLE to, const std::u16string &text) {
    const std::wstring wide(text.begin(), text.end());
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD n = 0;
        if (WriteConsoleW(to, rest.data(), static_cast<DWORD>(rest.size()), &n, nullptr) == 0) {
            return GetLastError();
        }
        if (n == 0) {
            return ERROR_WRITE_FAULT;
        }
        rest.remove_prefix(n);
    }
    return ERROR_SUCCESS;
}

// Blanks the whole screen buffer and puts the cursor at the top left, as "cls" does, without
// starting a command interpreter: the clear of a console that takes no escape sequences.
void clearConsoleBuffer() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(output, &info) == 0) {
        return;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterW(output, L' ', cells, home, &written);
    FillConsoleOutputAttribute(output, info.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(output, home);
}

// Wine's console takes the virtual-terminal mode without interpreting the sequences itself. In a
// Unix terminal the terminal interprets them; in Wine's own console window (the one it opens
// when no terminal started it) they would show as text, so there the screens are cleared
// through the console's calls.
bool escapesShowAsText() {
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    const bool wine = system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr;
    return wine && IsWindowVisible(GetConsoleWindow()) != 0;
}

// Wine's console in a Unix terminal (no window of its own) expands tabs itself and counts the
// escape sequences in front of them as printed columns; a carriage return in the same write
// makes it drop the sequences, so there they go out in a write of their own.
bool wineInTerminal() {
    static const bool inTerminal = [] {
        const HMODULE system = GetModuleHandleW(L"ntdll.dll");
        return system != nullptr && GetProcAddress(system, "wine_get_version") != nullptr &&
               IsWindowVisible(GetConsoleWindow()) == 0;
    }();
    return inTerminal;
}

// After the escape sequences in text, the cursor goes to column 0 (where it is already on a
// console that interprets them), so that the tabs that follow are laid out from there.
void startInColumnZero(std::u16string &text) {
    if (wineInTerminal()) {
        (void)writeConsoleText(output, text);
        text.clear();
    }
    text += u'\r';
}

// A write to standard output failed: give the console back, say why on standard error, keep a
// window of the game's own open until a key, end with status 1.
[[noreturn]] void outputFailed(DWORD error) {
    lockConsole();
    giveConsoleBack({});
    std::string message = outputErrorText(errorText(error));
    const bool hold = backendWindowIsOwn();
    if (hold) {
        message += std::string(closingLine) + "\n";
    }
    (void)writeBytes(GetStdHandle(STD_ERROR_HANDLE), message);
    if (hold && backendStartKeyWait()) {
        while (backendReadKey() != backendWake::done) {
        }
        backendEndKeyWait();
    }
    std::exit(1);
}

} // namespace

void consoleLeaveScreen(std::string_view keptScreen) {
    if (onAltScreen) {
        // One write: back to the player's screen, and there the last screen once more.
        std::u16string text;
        appendUtf16(text, leaveAltScreen);
        if (!keptScreen.empty()) {
            startInColumnZero(text);
            appendUtf16(text, keptScreen);
            text += u'\n';
        }
        onAltScreen = false;
        (void)writeConsoleText(output, text);
    }
}

// The screens are built as code page 437; a console gets them as UTF-16 (backendSend).
screenCharset backendCharset() { return screenCharset::cp437; }

consoleKind backendKind() { return consoleKind::windowsConsole; }

// Virtual-terminal processing, where the console has it (Windows 10 and later, Windows
// Terminal, Wine), gives the alternate screen and a clear in the same write as the screen.
// Processed output (tabs, line ends) is kept on, and a line feed also returns the carriage.
std::string backendBegin(std::string_view closeLine) {
    closingLine = closeLine;
    output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD outputModeAtStart = 0;
    outputIsConsole = consoleTake(output, outputModeAtStart);
    if (outputIsConsole) {
        const DWORD withEscapes =
            (outputModeAtStart | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) &
            ~static_cast<DWORD>(DISABLE_NEWLINE_AUTO_RETURN);
        useEscapes = !escapesShowAsText() && SetConsoleMode(output, withEscapes) != 0;
        if (!useEscapes) {
            SetConsoleMode(output, outputModeAtStart | ENABLE_PROCESSED_OUTPUT);
        }
    }
    return {};
}

// With escapes, the first write enters the alternate screen and a clear is a sequence in front
// of the screen; without, the console's calls clear it just before the screen is written.
void backendSend(std::string_view bytes, bool newScreen) {
    if (!outputIsConsole) {
        const DWORD error = writeBytes(output, bytes);
        if (error != ERROR_SUCCESS) {
            outputFailed(error);
        }
        return;
    }
    std::u16string text;
    if (useEscapes && !onAltScreen && !consoleGivenBack()) {
        appendUtf16(text, enterAltScreen);
        onAltScreen = true; // set first: after a failed write the exit still leaves it
    }
    if (newScreen) {
        if (useEscapes) {
            appendUtf16(text, clearSequence);
            startInColumnZero(text);
        } else {
            clearConsoleBuffer();
        }
    }
    appendUtf16(text, bytes);
    const DWORD error = writeConsoleText(output, text);
    if (error != ERROR_SUCCESS) {
        outputFailed(error);
    }
}

// A console process has no background to wait in.
backendWake backendWaitForeground() { return backendWake::done; }

// Called at the key waits' wakes, in the main flow, like any other screen; a file or pipe gets
// no redraw, nor a console already given back.
void backendRedraw(std::string_view fromScratch, std::string_view typed) {
    lockConsole();
    if (!outputIsConsole || consoleGivenBack()) {
        unlockConsole();
        return;
    }
    backendSend(fromScratch, true);
    if (!typed.empty()) {
        backendSend(typed, false);
    }
    unlockConsole();
}

// The lock keeps the console-event handler waiting while a screen goes out.
void backendBlockRedraws() { lockConsole(); }

void backendUnblockRedraws() { unlockConsole(); }

// The only process attached to the console is the game: the console was opened for it and
// closes with it. Wine reports one process for every program started from a Unix shell.
bool backendWindowIsOwn() {
    static const bool own = [] {
        DWORD processes[2];
        DWORD mode = 0;
        return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 &&
               GetConsoleProcessList(processes, 2) == 1;
    }();
    return own;
}

// The buffer first, at least as large as the window is to be, then the window; each only
// grows, and the window no more than the largest the screen and font allow.
void backendFitWindow(consoleSize need) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(output, &info) == 0) {
        return;
    }
    const COORD largest = GetLargestConsoleWindowSize(output);
    const SMALL_RECT window = info.srWindow;
    const int columns = window.Right - window.Left + 1;
    const int rows = window.Bottom - window.Top + 1;
    const int wantColumns = std::max(columns, std::min(need.columns, int{largest.X}));
    const int wantRows = std::max(rows, std::min(need.rows, int{largest.Y}));
    if (wantColumns == columns && wantRows == rows) {
        return;
    }
    const COORD buffer = {
        static_cast<SHORT>(std::max(int{info.dwSize.X}, window.Left + wantColumns)),
        static_cast<SHORT>(std::max(int{info.dwSize.Y}, window.Top + wantRows))};
    if (buffer.X != info.dwSize.X || buffer.Y != info.dwSize.Y) {
        SetConsoleScreenBufferSize(output, buffer);
    }
    const SMALL_RECT grown = {window.Left, window.Top,
                              static_cast<SHORT>(window.Left + wantColumns - 1),
                              static_cast<SHORT>(window.Top + wantRows - 1)};
    SetConsoleWindowInfo(output, TRUE, &grown);
}

void backendExit(int status, std::string_view keptScreen) {
    lockConsole(); // kept: a console event from now on waits, or finds the console given back
    giveConsoleBack(keptScreen);
    std::exit(status);
}

bool consoleErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

// A console has no background jobs.
bool consoleErrorInForeground() { return true; }

namespace {
std::size_t progressShown = 0; // the length of the progress line on show
} // namespace

// One short of the console's width, so that no console wraps the progress line.
std::size_t consoleProgressColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info) != 0) {
        const int columns = info.srWindow.Right - info.srWindow.Left + 1;
        if (columns > 1) {
            return static_cast<std::size_t>(columns - 1);
        }
    }
    return 199;
}

void consoleProgress(std::string_view line) {
    const std::size_t width = consoleProgressColumns();
    std::string text = "\r";
    text += line.substr(0, width);
    const std::size_t size = text.size() - 1;
    if (progressShown > size) {
        text.append(std::min(progressShown, width) - size, ' ');
    }
    progressShown = text.size() - 1;
    consoleWriteError(text);
}

void consoleProgressEnd() {
    if (progressShown > 0) {
        // Built piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
        std::string wipe = "\r";
        wipe.append(progressShown, ' ');
        wipe += '\r';
        consoleWriteError(wipe);
        progressShown = 0;
    }
}
