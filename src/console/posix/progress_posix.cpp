// POSIX backend, the progress line of the options that answer without a screen (--odds): one
// line on standard error, rewritten in place, never wider than the terminal. While it shows,
// the terminal is the owner's (terminal_owner_posix.cpp) in the progress modes: it echoes no
// keys (a key or a "^C" would push the line onto a second row) and discards no output at
// Ctrl-C, Ctrl-\ or Ctrl-Z (NOFLSH), so its wipe arrives. The work has no wait of its own, so
// a thread of the console waits for the signals: a stop wipes the line and gives the terminal
// back, the continue in the foreground takes it and the thread writes the line again (no
// screen is on show while the work runs: the line is all there is to show again), a signal
// that ends the process wipes it first. One lock keeps the thread and the work's progress
// apart.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "console/posix/terminal_posix.h"
#include "console/text_out.h"

namespace {

std::mutex lock;
std::string current;     // the line on show, as wide as the last one shown where it was longer
bool onTerminal = false; // a line is on show
bool watching = false;
std::atomic<bool> quit{false};
std::thread watcher;

void writeError(const std::string &text) {
    (void)writeAll(STDERR_FILENO, text.data(), text.size());
}

// Blanks over the line on show, the cursor back at its start.
void wipe() {
    if (!onTerminal) {
        return;
    }
    onTerminal = false;
    std::string blanks(1, '\r'); // appended: GCC 12 at -O3 warns falsely (-Wrestrict) on "\r" + ...
    blanks.append(current.size(), ' ');
    blanks += '\r';
    writeError(blanks);
}

void show() {
    std::string line(1, '\r');
    line += current;
    writeError(line);
    onTerminal = true;
}

void showAgain() {
    if (!current.empty() && consoleErrorInForeground()) {
        show();
    }
}

// The thread's wait: the signals that come are dealt with under the lock, so never in the
// middle of a line's write.
void watch() {
    for (;;) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            terminalService();
            if (terminalTakeShow() == terminalShow::again) {
                showAgain();
            }
        }
        if (quit) {
            return;
        }
        pollfd p{terminalWakeFd(), POLLIN, 0};
        (void)::poll(&p, 1, -1);
    }
}

// The columns the line may take: one short of the terminal's width, so that no terminal
// wraps it; 199 where the width is not known.
std::size_t room() {
    winsize window{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 1) {
        return std::min<std::size_t>(window.ws_col - 1U, 199);
    }
    return 199;
}

} // namespace

std::size_t consoleProgressColumns() { return room(); }

void consoleProgress(std::string_view line) {
    const std::lock_guard<std::mutex> hold(lock);
    if (!watching) {
        (void)terminalTake(terminalModes::progress, false, wipe);
        quit = false;
        watcher = std::thread(watch);
        watching = true;
    }
    const std::size_t width = room();
    line = line.substr(0, std::min(line.size(), width));
    // The line before is covered, as far as it still fits the window.
    const std::size_t before = onTerminal ? std::min(current.size(), width) : 0;
    current = std::string(line);
    if (before > current.size()) {
        current.append(before - current.size(), ' ');
    }
    if (consoleErrorInForeground()) {
        terminalUse(terminalModes::progress);
        (void)terminalTakeShow(); // a continue meanwhile: the line is shown now anyway
        show();
    }
}

void consoleProgressEnd() {
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (consoleErrorInForeground()) {
            wipe();
        }
        terminalGiveBack();
        current.clear();
        onTerminal = false;
    }
    if (watching) {
        quit = true;
        terminalWakeUp();
        watcher.join();
        watching = false;
    }
    terminalRelease();
}
