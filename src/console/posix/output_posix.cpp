// POSIX backend, output side: the terminal taken for the run and given back, UTF-8 (or ASCII)
// screens in one write each, on the terminal's alternate screen where escape sequences are
// understood; plain text one screen after the other where they are not, and the exit. Also
// whether standard error is a terminal, for the options that answer without a screen.
#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

// Read by the signal handlers; changed only with the handled signals blocked.
volatile std::sig_atomic_t onAltScreen = 0;
volatile std::sig_atomic_t running = 0;   // from backendBegin until the exit starts
volatile std::sig_atomic_t continues = 0; // continues seen, counted by the handler
volatile std::sig_atomic_t lineOpen = 0;  // the last byte written to the terminal ends no line
bool outputStops = false; // a stop for output can happen: SIGTTOU neither ignored nor blocked

sigset_t maskBeforeBlock; // what backendUnblockRedraws puts back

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
        lineOpen = written.back() == '\n' ? 0 : 1;
    }
}

} // namespace

bool writeAll(int fd, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0}; // a descriptor left non-blocking by someone else
            (void)::poll(&p, 1, -1);
        } else {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
    }
    return true;
}

void screenLeave() {
    if (onAltScreen != 0) {
        onAltScreen = 0;
        (void)writeText(STDOUT_FILENO, leaveAltScreen);
    }
}

// The terminal is the game's to write to when the game's process group is its foreground
// one. After the shell's bg the game runs on in the background, where the terminal is the
// shell's.
bool inForeground() {
    for (const int fd : {STDOUT_FILENO, STDIN_FILENO}) {
        const pid_t owner = ::tcgetpgrp(fd);
        if (owner != -1) {
            return owner == ::getpgrp();
        }
    }
    return true;
}

void noteContinue() { continues = continues + 1; }

void backendRedraw(std::string_view fromScratch, std::string_view typed) {
    if (running == 0 || !outputIsTerminal || !inForeground()) {
        return; // nothing to redraw into a file or pipe, nor over the shell
    }
    // The bytes begin with the entry to the alternate screen (backendBegin's prefix). Already
    // there (a change of size, a continue without a stop): skip it, since it would save the
    // cursor of the alternate screen over the one of the normal screen.
    const std::size_t from = (useEscapes && onAltScreen != 0) ? enterAltScreen.size() : 0;
    if (useEscapes) {
        onAltScreen = 1;
    } else if (lineOpen != 0) {
        (void)writeText(STDOUT_FILENO, "\n"); // without a clear, the copy starts a line of its own
    }
    (void)writeAll(STDOUT_FILENO, fromScratch.data() + from, fromScratch.size() - from);
    (void)writeText(STDOUT_FILENO, typed);
    noteLineEnd(typed.empty() ? fromScratch : typed);
}

// The stop a terminal with TOSTOP set would make: the whole job stops with SIGTTOU, and the
// continue that brings it back to the foreground (fg) redraws the screen on show. A stop that
// does not happen (an orphaned job, where the system discards it) lets the write go ahead.
void backendWaitForeground() {
    while (running != 0 && outputIsTerminal && outputStops && !inForeground()) {
        const std::sig_atomic_t seen = continues;
        (void)::kill(0, SIGTTOU);
        if (continues == seen) {
            return;
        }
    }
}

void outputFailed(int error) {
    (void)blockTerminalSignals();
    running = 0;
    screenLeave();
    terminalGiveBack();
    const std::string message = std::string("kavrel-poker: cannot write to standard output: ") +
                                std::strerror(error) + "\n";
    (void)writeText(STDERR_FILENO, message);
    std::exit(1);
}

screenCharset backendCharset() {
    return terminalTakesUtf8() ? screenCharset::utf8 : screenCharset::ascii;
}

std::string backendBegin() {
    outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    useEscapes = outputIsTerminal && !termIsDumb();
    outputStops = stopSignalTakesEffect(SIGTTOU);
    installTerminalSignals();
    const sigset_t previous = blockTerminalSignals();
    terminalTake();
    restoreSignals(previous);
    running = 1;
    if (!useEscapes) {
        return {};
    }
    return std::string(enterAltScreen) + std::string(clearSequence);
}

void backendSend(std::string_view bytes, bool newScreen) {
    std::string out;
    if (useEscapes && running != 0 && onAltScreen == 0) {
        out += enterAltScreen;
        onAltScreen = 1; // set first: after a failed write the exit still leaves it
    }
    if (newScreen && useEscapes) {
        out += clearSequence;
    } else if (newScreen && outputIsTerminal && lineOpen != 0) {
        out += '\n'; // a terminal without a clear: the screen starts a line of its own
    }
    out += bytes;
    if (!writeText(STDOUT_FILENO, out)) {
        outputFailed(errno);
    }
    noteLineEnd(out);
}

void backendBlockRedraws() { maskBeforeBlock = blockTerminalSignals(); }

void backendUnblockRedraws() { restoreSignals(maskBeforeBlock); }

void backendExit(int status, bool keepScreen) {
    (void)blockTerminalSignals();
    running = 0;
    if (onAltScreen != 0) {
        // One write: back to the normal screen, and there the last screen once more.
        std::string out(leaveAltScreen);
        if (keepScreen) {
            out += screenShownText();
            out += "\n";
        }
        onAltScreen = 0;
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
