// POSIX backend, output side: the screens in one write each, UTF-8 (or ASCII), on the
// terminal's alternate screen where escape sequences are understood; plain text one screen
// after the other where they are not, and the exit. The terminal itself (its modes, the
// signals, the foreground) is the owner's (terminal_owner_posix.cpp), for which this file
// takes the screens off the terminal before a stop; the screen layer shows them again after
// it, at the wake the waits return. Also whether standard error is a terminal, for the options
// that answer without a screen.
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/charset.h"
#include "console/posix/terminal_posix.h"
#include "console/text_out.h"

namespace {

constexpr std::string_view enterAltScreen = "\x1b[?1049h";
constexpr std::string_view leaveAltScreen = "\x1b[?1049l";
// Cursor home and erase the display; the scrollback is left alone.
constexpr std::string_view clearSequence = "\x1b[H\x1b[2J";

// Decided once, by backendBegin.
bool outputIsTerminal = false;
bool useEscapes = false; // a terminal whose TERM is not "dumb"

bool onAltScreen = false;
bool running = false;  // from backendBegin until the exit starts
bool lineOpen = false; // the last byte written to the terminal ends no line

// A terminal whose locale names another character set would show UTF-8 as garbage, so it
// gets plain ASCII stand-ins instead.
bool terminalTakesUtf8() {
    static const bool utf8 =
        localeTakesUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    return utf8;
}

bool termIsDumb() {
    const char *term = std::getenv("TERM");
    return term != nullptr && std::string_view(term) == "dumb";
}

bool writeText(int fd, std::string_view bytes) { return writeAll(fd, bytes.data(), bytes.size()); }

void noteLineEnd(std::string_view written) {
    if (!written.empty()) {
        lineOpen = written.back() != '\n';
    }
}

// The screen on show leaves the terminal for a stop or the end.
void leaveScreens() {
    if (onAltScreen) {
        onAltScreen = false;
        (void)writeText(STDOUT_FILENO, leaveAltScreen);
    }
}

[[noreturn]] void outputFailed(int error) {
    terminalEndIfAsked(); // a broken pipe ends the process as the signal does
    running = false;
    terminalGiveBack();
    (void)writeText(STDERR_FILENO, outputErrorText(std::strerror(error)));
    std::exit(1);
}

} // namespace

void backendRedraw(std::string_view fromScratch, std::string_view typed) {
    if (!running || !outputIsTerminal || !terminalInForeground()) {
        return; // nothing to redraw into a file or pipe, nor over the shell
    }
    // The bytes begin with the entry to the alternate screen (backendBegin's prefix). Already
    // there (a change of size, a continue without a stop): skip it, since it would save the
    // cursor of the alternate screen over the one of the normal screen.
    const std::size_t from = (useEscapes && onAltScreen) ? enterAltScreen.size() : 0;
    if (useEscapes) {
        onAltScreen = true;
    } else if (lineOpen) {
        (void)writeText(STDOUT_FILENO, "\n"); // without a clear, the copy starts a line of its own
    }
    (void)writeAll(STDOUT_FILENO, fromScratch.data() + from, fromScratch.size() - from);
    (void)writeText(STDOUT_FILENO, typed);
    noteLineEnd(typed.empty() ? fromScratch : typed);
}

// On a terminal, a process the shell has put in the background stops here, as the terminal
// stops it for output with TOSTOP set (SIGTTOU, "Stopped (tty output)"), and goes on when
// brought back to the foreground, where the continue asks for the screen on show again.
backendWake backendWaitForeground() {
    if (running && outputIsTerminal) {
        terminalWaitForeground();
    } else {
        terminalService();
    }
    return terminalTakeWake();
}

screenCharset backendCharset() {
    return terminalTakesUtf8() ? screenCharset::utf8 : screenCharset::ascii;
}

// The window is the player's, never the game's own: the line for a closing window is not used.
std::string backendBegin(std::string_view /*closeLine*/) {
    outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    useEscapes = outputIsTerminal && !termIsDumb();
    // The prompts echo what is typed themselves where both sides are the terminal; typed text
    // never goes into a file or pipe.
    const bool readKeys = ::isatty(STDIN_FILENO) == 1 && outputIsTerminal;
    (void)terminalTake(terminalModes::run, readKeys, leaveScreens);
    running = true;
    if (!useEscapes) {
        return {};
    }
    return std::string(enterAltScreen) + std::string(clearSequence);
}

void backendSend(std::string_view bytes, bool newScreen) {
    std::string out;
    if (outputIsTerminal) {
        terminalHoldUntilForeground(); // nothing is written over the shell
    }
    terminalEndIfAsked();
    if (useEscapes && running && !onAltScreen) {
        out += enterAltScreen;
        onAltScreen = true; // set first: after a failed write the exit still leaves it
    }
    if (newScreen && useEscapes) {
        out += clearSequence;
    } else if (newScreen && outputIsTerminal && lineOpen) {
        out += '\n'; // a terminal without a clear: the screen starts a line of its own
    }
    out += bytes;
    if (!writeText(STDOUT_FILENO, out)) {
        outputFailed(errno);
    }
    noteLineEnd(out);
}

// The handlers read nothing of the screens: nothing to hold back.
void backendBlockRedraws() {}

void backendUnblockRedraws() {}

void backendExit(int status, std::string_view keptScreen) {
    if (onAltScreen) {
        terminalWaitForeground();
    }
    terminalEndIfAsked();
    running = false;
    if (onAltScreen) {
        // One write: back to the normal screen, and there the last screen once more.
        std::string out(leaveAltScreen);
        if (!keptScreen.empty()) {
            out += keptScreen;
            out += "\n";
        }
        onAltScreen = false;
        if (!writeText(STDOUT_FILENO, out)) {
            outputFailed(errno);
        }
    }
    terminalGiveBack();
    std::exit(status);
}

bool consoleErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

bool consoleErrorInForeground() {
    const pid_t foreground = ::tcgetpgrp(STDERR_FILENO);
    return foreground == -1 || foreground == ::getpgrp();
}
