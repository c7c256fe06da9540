// POSIX key wait: one key from the controlling terminal, in non-canonical no-echo mode.
// The terminal's modes are changed only for the length of the read, and every way out of
// it (the key, a fatal signal, a stop) puts them back.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/console.h"

namespace {

int ttyFd = -2; // -2 not yet opened, -1 no controlling terminal
termios savedModes{};
termios keyModes{};

// The keyboard's own signals (Ctrl-C, Ctrl-\, Ctrl-Z), the usual requests to end, and the
// continue after a stop.
constexpr int handledSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};
struct sigaction previousActions[sizeof handledSignals / sizeof handledSignals[0]];

void restoreModes() { tcsetattr(ttyFd, TCSANOW, &savedModes); }
void enterKeyModes() { tcsetattr(ttyFd, TCSANOW, &keyModes); }

void setAction(int sig, void (*handler)(int), struct sigaction *previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, previous);
}

void onSignal(int sig) {
    const int savedErrno = errno;
    if (sig == SIGCONT) {
        enterKeyModes(); // back from a stop: the wait goes on in key mode
    } else if (sig == SIGTSTP) {
        restoreModes();
        setAction(SIGTSTP, SIG_DFL, nullptr);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTSTP);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        (void)raise(SIGTSTP); // stops here until continued; nothing to do if it fails
        setAction(SIGTSTP, onSignal, nullptr);
        enterKeyModes();
    } else {
        // A fatal signal: put the terminal back, then die of the signal as usual.
        restoreModes();
        setAction(sig, SIG_DFL, nullptr);
        (void)raise(sig); // if this fails the handler returns and the wait goes on
    }
    errno = savedErrno;
}

void installHandlers() {
    for (std::size_t i = 0; i < sizeof handledSignals / sizeof handledSignals[0]; ++i) {
        setAction(handledSignals[i], onSignal, &previousActions[i]);
    }
}

void removeHandlers() {
    for (std::size_t i = 0; i < sizeof handledSignals / sizeof handledSignals[0]; ++i) {
        sigaction(handledSignals[i], &previousActions[i], nullptr);
    }
}

bool openTerminal() {
    if (ttyFd == -2) {
        ttyFd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    return ttyFd >= 0;
}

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
    pollfd p{ttyFd, POLLIN, 0};
    char buffer[64];
    while (::poll(&p, 1, windowMs) > 0 && (p.revents & POLLIN) != 0) {
        if (::read(ttyFd, buffer, sizeof buffer) <= 0) {
            return;
        }
    }
}

} // namespace

void consoleWaitKey() {
    consoleFlush();
    if (!openTerminal() || tcgetattr(ttyFd, &savedModes) != 0) {
        return; // no keyboard to wait for (piped input, CI)
    }
    keyModes = savedModes;
    keyModes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO)); // ISIG stays: Ctrl-C works
    keyModes.c_cc[VMIN] = 1;
    keyModes.c_cc[VTIME] = 0;
    installHandlers();
    enterKeyModes();
    char first = 0;
    if (readFirstByte(first)) {
        drainRestOfKey(first);
    }
    restoreModes();
    removeHandlers();
}
