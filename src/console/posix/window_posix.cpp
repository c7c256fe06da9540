// POSIX backend, the window: the size of standard output's terminal, and whether it may have
// changed since it was last asked; the terminal is the player's, never fitted or held open. The
// signal handlers note a change of size, and a continue after a stop (the window may have been
// resized meanwhile).
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

#include "console/backend.h"
#include "console/posix/terminal_posix.h"

namespace {
volatile std::sig_atomic_t windowChanged = 0;
} // namespace

void noteWindowChange() { windowChanged = 1; }

consoleSize backendWindowSize() {
    windowChanged = 0; // a change from now on is seen by the next wait
    winsize window{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0) {
        return {};
    }
    return {window.ws_col, window.ws_row};
}

bool backendWindowChanged() { return windowChanged != 0; }

consoleKind backendKind() { return consoleKind::posixTerminal; }

bool backendWindowIsOwn() { return false; }

void backendFitWindow(consoleSize /*need*/) {}
