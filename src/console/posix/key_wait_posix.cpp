// POSIX backend, key waits: one key from the controlling terminal, in non-canonical no-echo
// mode. The terminal's modes are changed only for the length of the wait, and every way out
// of it (the key, a signal that ends the process, a stop) puts them back. The start of a wait
// discards what was typed before it.
#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/backend.h"
#include "console/posix/terminal_posix.h"

namespace {

int ttyFd = -2; // -2 not yet opened, -1 no controlling terminal
termios savedModes{};
termios keyModes{};
volatile std::sig_atomic_t inKeyWait = 0;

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

} // namespace

// Discards the keys typed so far and enters key mode. False without a controlling terminal
// (piped input, CI): no keyboard to wait for. In the background the flush stops the game
// (SIGTTOU) until it is brought to the foreground, so the modes are read after it: those the
// terminal has for the game, not those of the shell's line editor meanwhile.
bool backendStartKeyWait() {
    if (!openTerminal()) {
        return false;
    }
    const sigset_t previous = blockTerminalSignals();
    ::tcflush(ttyFd, TCIFLUSH);
    if (::tcgetattr(ttyFd, &savedModes) != 0) {
        restoreSignals(previous);
        return false;
    }
    keyModes = savedModes;
    keyModes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO)); // ISIG stays: Ctrl-C works
    keyModes.c_cc[VMIN] = 1;
    keyModes.c_cc[VTIME] = 0;
    ::tcsetattr(ttyFd, TCSANOW, &keyModes);
    inKeyWait = 1;
    restoreSignals(previous);
    return true;
}

void backendEndKeyWait() {
    const sigset_t previous = blockTerminalSignals();
    ::tcsetattr(ttyFd, TCSANOW, &savedModes);
    inKeyWait = 0;
    restoreSignals(previous);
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

void keyModesLeave() {
    if (inKeyWait != 0) {
        ::tcsetattr(ttyFd, TCSANOW, &savedModes);
    }
}

void keyModesResume() {
    if (inKeyWait != 0) {
        ::tcsetattr(ttyFd, TCSANOW, &keyModes);
    }
}

void backendReadKey() { takeKey(); }

bool backendReadKeyOrChange() {
    if (!keyBeforeResize()) {
        return false;
    }
    takeKey();
    return true;
}
