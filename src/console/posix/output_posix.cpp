// POSIX console output: UTF-8 (or ASCII) screens in one write each, on the terminal's
// alternate screen where escape sequences are understood; plain text one screen after the
// other where they are not, and the exit.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/charset.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/posix/terminal_posix.h"

namespace {

constexpr std::string_view enterAltScreen = "\x1b[?1049h";
constexpr std::string_view leaveAltScreen = "\x1b[?1049l";
// Cursor home and erase the display; the scrollback is left alone.
constexpr std::string_view clearSequence = "\x1b[H\x1b[2J";

// Decided once, by consoleBegin.
bool outputIsTerminal = false;
bool useEscapes = false; // a terminal whose TERM is not "dumb"

std::string pending;       // text of the current screen not sent yet, translated
bool clearPending = false; // the next write begins a new screen
bool keepScreen = false;

// Read by the signal handlers; changed only with the handled signals blocked.
// The bytes that show the current screen again from scratch: in escape mode the entry to
// the alternate screen and the clear, then all text sent since the last clear.
std::string redraw;
std::size_t redrawPrefix = 0; // where the text begins in redraw
volatile std::sig_atomic_t onAltScreen = 0;
volatile std::sig_atomic_t running = 0; // from consoleBegin until the exit starts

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

void screenResume() {
    if (running == 0 || !outputIsTerminal) {
        return; // nothing to redraw into a file or pipe
    }
    // Already on the alternate screen (a continue without a stop): skip the entry, which
    // would save the cursor of the alternate screen over the one of the normal screen.
    const std::size_t from = (useEscapes && onAltScreen != 0) ? enterAltScreen.size() : 0;
    if (useEscapes) {
        onAltScreen = 1;
    }
    (void)writeAll(STDOUT_FILENO, redraw.data() + from, redraw.size() - from);
}

void outputFailed(int error) {
    (void)blockTerminalSignals();
    running = 0;
    keyModesLeave();
    screenLeave();
    const std::string message = std::string("kavrel-poker: cannot write to standard output: ") +
                                std::strerror(error) + "\n";
    (void)writeText(STDERR_FILENO, message);
    std::exit(1);
}

void consoleBegin() {
    outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    useEscapes = outputIsTerminal && !termIsDumb();
    if (useEscapes) {
        redraw = std::string(enterAltScreen) + std::string(clearSequence);
    }
    redrawPrefix = redraw.size();
    installTerminalSignals();
    running = 1;
}

void consoleWrite(std::string_view text) {
    if (terminalTakesUtf8()) {
        appendUtf8(pending, text);
    } else {
        appendAscii(pending, text);
    }
}

void consoleFlush() {
    if (pending.empty() && !clearPending) {
        return;
    }
    const sigset_t previous = blockTerminalSignals();
    std::string out;
    if (useEscapes && running != 0 && onAltScreen == 0) {
        out += enterAltScreen;
        onAltScreen = 1; // set first: after a failed write the exit still leaves it
    }
    if (clearPending) {
        if (useEscapes) {
            out += clearSequence;
        }
        redraw.resize(redrawPrefix);
        clearPending = false;
    }
    out += pending;
    redraw += pending;
    pending.clear();
    if (!writeText(STDOUT_FILENO, out)) {
        outputFailed(errno);
    }
    restoreSignals(previous);
}

void consoleClear() {
    consoleFlush();
    clearPending = true;
}

consoleSize consoleWindowSize() {
    windowResized = 0; // a change from now on is seen by the next wait
    winsize window{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) {
        return {};
    }
    return {window.ws_col, window.ws_row};
}

void consoleKeepScreen() { keepScreen = true; }

void consoleExit(int status) {
    consoleFlush();
    (void)blockTerminalSignals();
    running = 0;
    keyModesLeave();
    if (onAltScreen != 0) {
        // One write: back to the normal screen, and there the last screen once more.
        std::string out(leaveAltScreen);
        if (keepScreen) {
            out.append(redraw, redrawPrefix);
            out += "\n";
        }
        onAltScreen = 0;
        if (!writeText(STDOUT_FILENO, out)) {
            outputFailed(errno);
        }
    }
    std::exit(status);
}
