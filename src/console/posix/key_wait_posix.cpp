// POSIX backend, the keyboard: the controlling terminal's modes for the run (no echo between
// waits), a key wait's (one key, non-canonical, no echo) and a prompt's, read a byte at a time
// for the screen layer's own line editing. Every way out (a signal that ends the process, a
// stop, the exit) puts the modes back as found, and a continue takes the terminal again. The
// start of a key wait discards what was typed before it.
#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/types.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/backend.h"
#include "console/posix/terminal_posix.h"

namespace {

int ttyFd = -2; // -2 not yet opened, -1 no controlling terminal
// The terminal's modes as found (read again after each stop, when the shell may have changed
// them), the game's between waits (no echo, so keys typed while no prompt waits never show;
// NOFLSH, so a Ctrl-C, Ctrl-\ or Ctrl-Z discards none of the output on its way, such as the
// leave of the alternate screen), and those of a key wait and of a prompt.
termios foundModes{};
bool promptsReadKeys = false;
termios runModes{};
termios keyModes{};
termios promptModes{};
volatile std::sig_atomic_t modesTaken = 0;     // the terminal is in one of the game's modes
volatile std::sig_atomic_t modesGivenBack = 0; // put back as found by a stop
volatile std::sig_atomic_t inKeyWait = 0;
volatile std::sig_atomic_t inPrompt = 0;

// The terminal, never on descriptors 0 to 2: if one of them is closed, the terminal would
// take its place and output meant for it (or its errors) would reach the terminal.
bool openTerminal() {
    if (ttyFd == -2) {
        int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 && fd <= STDERR_FILENO) {
            const int above = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            ::close(fd);
            fd = above;
        }
        ttyFd = fd < 0 ? -1 : fd;
    }
    return ttyFd >= 0;
}

// The game's modes from those found. Async-signal-safe.
void deriveModes() {
    runModes = foundModes;
    if (promptsReadKeys) {
        // Keys typed ahead wait in the terminal's line, unseen, for the next prompt; the
        // end-of-file key among them as a byte, for the prompt to read as its own.
        runModes.c_lflag &= static_cast<tcflag_t>(~ECHO);
        runModes.c_lflag |= ICANON;
        runModes.c_cc[VEOF] = _POSIX_VDISABLE;
    }
    runModes.c_lflag |= NOFLSH;
    keyModes = runModes;
    keyModes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO)); // ISIG stays: Ctrl-C works
    keyModes.c_cc[VMIN] = 1;
    keyModes.c_cc[VTIME] = 0;
    // The prompt edits its line itself: the terminal's own extensions (literal next,
    // discard) are left out of it.
    promptModes = keyModes;
    promptModes.c_lflag &= static_cast<tcflag_t>(~IEXTEN);
}

const termios &currentGameModes() {
    return inKeyWait != 0 ? keyModes : inPrompt != 0 ? promptModes : runModes;
}

} // namespace

// Called by backendBegin with the handled signals blocked. A change of modes from the
// background would stop the game (SIGTTOU) until it is brought to the foreground, so it stops
// first and the modes are read after it: those the terminal has for the game, not those of the
// shell's line editor meanwhile.
void terminalTake() {
    promptsReadKeys = false;
    if (!openTerminal()) {
        return;
    }
    const pid_t foreground = ::tcgetpgrp(ttyFd);
    if (foreground != -1 && foreground != ::getpgrp() && stopSignalTakesEffect(SIGTTOU)) {
        (void)::kill(0, SIGTTOU); // as a change of modes would: until fg
    }
    if (::tcgetattr(ttyFd, &foundModes) != 0) {
        return;
    }
    // The prompts echo what is typed themselves where both sides are the terminal; typed text
    // never goes into a file or pipe.
    promptsReadKeys = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    deriveModes();
    if (::tcsetattr(ttyFd, TCSANOW, &runModes) != 0) {
        promptsReadKeys = false;
        return;
    }
    modesTaken = 1;
}

// Discards the keys typed so far and enters key mode. False without a controlling terminal
// (piped input, CI): no keyboard to wait for.
bool backendStartKeyWait() {
    if (modesTaken == 0) {
        return false;
    }
    const sigset_t previous = blockTerminalSignals();
    ::tcflush(ttyFd, TCIFLUSH);
    inKeyWait = 1;
    ::tcsetattr(ttyFd, TCSANOW, &keyModes);
    restoreSignals(previous);
    return true;
}

void backendEndKeyWait() {
    const sigset_t previous = blockTerminalSignals();
    inKeyWait = 0;
    ::tcsetattr(ttyFd, TCSANOW, &runModes);
    restoreSignals(previous);
}

bool backendPromptReadsKeys() { return promptsReadKeys; }

void backendStartPrompt() {
    const sigset_t previous = blockTerminalSignals();
    inPrompt = 1;
    ::tcsetattr(ttyFd, TCSANOW, &promptModes);
    restoreSignals(previous);
}

void backendEndPrompt() {
    const sigset_t previous = blockTerminalSignals();
    inPrompt = 0;
    ::tcsetattr(ttyFd, TCSANOW, &runModes);
    restoreSignals(previous);
}

// Reads standard input, the terminal, a byte at a time: the signal handlers redraw what a
// change needs, and the read goes on after them.
int backendPromptByte() {
    for (;;) {
        unsigned char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n == 1) {
            return byte;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return -1; // a hang-up or an error: the end of input
    }
}

bool backendEndOfInputNeedsEnter() { return false; }

char backendEndOfInputKey() {
    const cc_t key = foundModes.c_cc[VEOF];
    return key == _POSIX_VDISABLE ? '\x04' : static_cast<char>(key);
}

namespace {

// Reads the first byte of a key into byte, retrying after signals. False on hang-up or error.
bool readFirstByte(char &byte) {
    for (;;) {
        const ssize_t n = ::read(ttyFd, &byte, 1);
        if (n == 1) {
            return true;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return false;
    }
}

// An arrow or function key arrives as several bytes; take all that follow closely so none of
// them leaks into the next wait or prompt. Only an escape can start such a sequence, so any
// other key takes just what has already arrived and the next screen comes without delay.
void drainRestOfKey(char first) {
    const int windowMs = (first == '\x1b') ? 30 : 0;
    char buffer[64];
    for (;;) {
        pollfd p{ttyFd, POLLIN, 0};
        const int ready = ::poll(&p, 1, windowMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (p.revents & POLLIN) == 0 || ::read(ttyFd, buffer, sizeof buffer) <= 0) {
            return;
        }
    }
}

void takeKey() {
    char first = 0;
    if (readFirstByte(first)) {
        drainRestOfKey(first);
    }
}

// Waits until a key can be read (true) or the window's size may have changed (false). The
// handled signals are let through only inside pselect, so a change of size that comes just
// before it still ends the wait.
bool keyBeforeResize() {
    const sigset_t previous = blockTerminalSignals();
    bool key = true;
    for (;;) {
        if (backendWindowChanged()) {
            key = false;
            break;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ttyFd, &readable);
        const int ready = ::pselect(ttyFd + 1, &readable, nullptr, nullptr, nullptr, &previous);
        if (ready >= 0 || errno != EINTR) {
            break; // a key, a hang-up or an error: the read tells
        }
    }
    restoreSignals(previous);
    return key;
}

} // namespace

// Modes given back for a stop are as found already: setting them again from the background
// (after bg) would stop the game with SIGTTOU instead of letting it end.
void terminalGiveBack() {
    if (modesTaken != 0 && modesGivenBack == 0) {
        ::tcsetattr(ttyFd, TCSANOW, &foundModes);
    }
}

void terminalGiveBackForStop() {
    terminalGiveBack();
    modesGivenBack = 1;
}

// Back in the foreground: the modes found may have changed meanwhile (an stty at the shell).
void terminalRetake() {
    if (modesTaken == 0) {
        return;
    }
    if (modesGivenBack != 0) {
        termios now{};
        if (::tcgetattr(ttyFd, &now) == 0) {
            foundModes = now;
            deriveModes();
        }
        modesGivenBack = 0;
    }
    ::tcsetattr(ttyFd, TCSANOW, &currentGameModes());
}

void backendReadKey() { takeKey(); }

bool backendReadKeyOrChange() {
    if (!keyBeforeResize()) {
        return false;
    }
    takeKey();
    return true;
}
