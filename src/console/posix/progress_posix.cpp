// POSIX backend, the progress line of the options that answer without a screen (--odds): one
// line on standard error, rewritten in place, never wider than the terminal. While it shows,
// the terminal echoes no keys (a key or a "^C" would push it onto a second row) and discards no
// output at Ctrl-C, Ctrl-\ or Ctrl-Z (NOFLSH), so its wipe arrives. A stop wipes it and gives
// the modes back, the continue in the foreground takes them and writes it again; a signal that
// ends the process wipes it first. The handlers may run on any thread, so the line they read
// is one of two buffers, switched whole.
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "console/posix/terminal_posix.h"
#include "console/text_out.h"

namespace {

constexpr std::size_t longestLine = 200;
char lines[2][longestLine];
std::size_t lengths[2] = {0, 0};
std::atomic<int> current{0};
std::atomic<bool> onTerminal{false}; // a line is on show
bool handlersSet = false;
termios foundModes{};
termios progressModes{};
std::atomic<bool> modesTaken{false};
// Given back for a stop and not taken again: as found, and not to be set from the background.
std::atomic<bool> modesGivenBack{false};

void takeModes() {
    if (modesTaken || ::tcgetattr(STDERR_FILENO, &foundModes) != 0) {
        return;
    }
    progressModes = foundModes;
    progressModes.c_lflag &= static_cast<tcflag_t>(~ECHO);
    progressModes.c_lflag |= NOFLSH;
    modesTaken = ::tcsetattr(STDERR_FILENO, TCSANOW, &progressModes) == 0;
}

// Async-signal-safe.
void giveModesBack() {
    if (modesTaken && !modesGivenBack) {
        (void)::tcsetattr(STDERR_FILENO, TCSANOW, &foundModes);
    }
}

void writeError(const char *text, std::size_t size) { (void)writeAll(STDERR_FILENO, text, size); }

// Blanks over the line on show, the cursor back at its start. Async-signal-safe.
void wipe() {
    if (!onTerminal.exchange(false)) {
        return;
    }
    char text[longestLine + 2];
    const std::size_t size = lengths[current.load()];
    text[0] = '\r';
    std::memset(text + 1, ' ', size);
    text[size + 1] = '\r';
    writeError(text, size + 2);
}

void show() {
    const int i = current.load();
    char text[longestLine + 1];
    text[0] = '\r';
    std::memcpy(text + 1, lines[i], lengths[i]);
    writeError(text, lengths[i] + 1);
    onTerminal = true;
}

void setAction(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTSTP);
    sigaddset(&action.sa_mask, SIGCONT);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void mask(int how, int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    pthread_sigmask(how, &set, nullptr);
}

// As the game's stop: the stop signals that come while it is handled make one stop.
void onStop(int) {
    const int savedErrno = errno;
    wipe();
    giveModesBack();
    modesGivenBack = true;
    setAction(SIGTSTP, SIG_DFL);
    (void)raise(SIGTSTP);
    mask(SIG_UNBLOCK, SIGTSTP);
    mask(SIG_BLOCK, SIGTSTP);
    setAction(SIGTSTP, onStop);
    errno = savedErrno;
}

void onContinue(int) {
    const int savedErrno = errno;
    if (lengths[current.load()] > 0 && consoleErrorInForeground()) {
        if (modesTaken) {
            (void)::tcsetattr(STDERR_FILENO, TCSANOW, &progressModes);
            modesGivenBack = false;
        }
        show();
    }
    errno = savedErrno;
}

void onEnd(int sig) {
    wipe();
    giveModesBack();
    setAction(sig, SIG_DFL);
    mask(SIG_UNBLOCK, sig);
    (void)raise(sig);
    _exit(128 + sig);
}

bool ignoredAtStart(int sig) {
    struct sigaction now {};
    return sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

void setHandlers() {
    for (const int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        if (!ignoredAtStart(sig)) {
            setAction(sig, onEnd);
        }
    }
    if (!ignoredAtStart(SIGTSTP)) {
        setAction(SIGTSTP, onStop);
    }
    setAction(SIGCONT, onContinue);
    handlersSet = true;
}

// The columns the line may take: one short of the terminal's width, so that no terminal
// wraps it; as long as the buffers allow where the width is not known.
std::size_t room() {
    winsize window{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 1) {
        return std::min<std::size_t>(window.ws_col - 1U, longestLine - 1);
    }
    return longestLine - 1;
}

} // namespace

std::size_t consoleProgressColumns() { return room(); }

void consoleProgress(std::string_view line) {
    if (!handlersSet) {
        setHandlers();
    }
    const std::size_t width = room();
    line = line.substr(0, width);
    // The line before is covered, as far as it still fits the window.
    const int next = 1 - current.load();
    std::memcpy(lines[next], line.data(), line.size());
    std::size_t size = line.size();
    const std::size_t before = std::min(lengths[current.load()], width);
    if (onTerminal && before > size) {
        std::memset(lines[next] + size, ' ', before - size);
        size = before;
    }
    lengths[next] = size;
    current = next;
    if (consoleErrorInForeground()) {
        takeModes();
        show();
    }
}

void consoleProgressEnd() {
    if (consoleErrorInForeground()) {
        wipe();
    }
    giveModesBack();
    modesTaken = false;
    modesGivenBack = false;
    lengths[0] = lengths[1] = 0;
    onTerminal = false;
}
