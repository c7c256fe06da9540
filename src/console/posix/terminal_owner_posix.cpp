// POSIX backend, the one owner of the terminal: the signal handlers, the modes found and the
// game's, and what a stop, a continue and the end do. The handlers only record the signal and
// write a byte to a pipe that every wait watches; the wait then does what the signal asks, in
// ordinary code. NOFLSH is the game's (a Ctrl-C, Ctrl-\ or Ctrl-Z discards none of its
// output), so before every stop and at every way out the game discards what was typed for it
// itself, once its last output is drained: nothing typed for the game reaches the shell.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "console/posix/terminal_posix.h"

namespace {

// Ctrl-C, Ctrl-\, the usual requests to end, and a broken pipe (from the game's own write).
constexpr int endSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int otherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int modeKinds = 5;

int ttyFd = -2; // -2 not yet opened, -1 no controlling terminal
int wakeRead = -1;
int wakeWrite = -1;
bool installed = false;
bool stopsForOutput = false;                 // SIGTTOU neither ignored nor blocked from the start
void (*leaveTerminal)() = nullptr;           // takes what shows on the terminal off it
terminalShow showAsked = terminalShow::none; // for terminalTakeShow
struct sigaction foundActions[NSIG];

// The modes found, and those derived from them for each terminalModes.
termios modes[modeKinds];
bool taken = false;
bool readsKeys = false;
terminalModes applied = terminalModes::found; // on the terminal now
terminalModes wanted = terminalModes::found;  // for what goes on now
bool rereadFound = false; // given back for a stop: the user may change them meanwhile
bool ending = false;

// Written by the handlers, read and cleared by the waits.
volatile std::sig_atomic_t endSignal = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t continues = 0; // counted, for a stop that did not happen
volatile std::sig_atomic_t resized = 0;

termios &modesOf(terminalModes m) { return modes[static_cast<int>(m)]; }

void wake() {
    const int savedErrno = errno;
    const char byte = 0;
    (void)!::write(wakeWrite, &byte, 1); // a full pipe wakes the wait already
    errno = savedErrno;
}

void onEnd(int sig) {
    if (endSignal == 0) {
        endSignal = sig;
    }
    wake();
}

void onStop(int) {
    stopAsked = 1;
    wake();
}

void onContinue(int) {
    continued = 1;
    continues = continues + 1;
    wake();
}

void onResize(int) {
    resized = 1;
    wake();
}

// No SA_RESTART: a read, a change of modes or a stop for output that a signal interrupts
// returns, and its caller looks at what came.
void setAction(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    (void)::sigaction(sig, &action, nullptr);
}

void setDefault(int sig) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    (void)::sigaction(sig, &action, nullptr);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    (void)::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool blockedAtStart(int sig) {
    sigset_t mask;
    return ::pthread_sigmask(SIG_SETMASK, nullptr, &mask) == 0 && sigismember(&mask, sig) == 1;
}

// A descriptor above standard error: if one of 0 to 2 is closed, the terminal or the pipe
// would take its place and output meant for it would reach them.
int above(int fd) {
    if (fd >= 0 && fd <= STDERR_FILENO) {
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(fd);
        return moved;
    }
    return fd;
}

void openWakePipe() {
    int ends[2];
    if (::pipe(ends) != 0) {
        return;
    }
    wakeRead = above(ends[0]);
    wakeWrite = above(ends[1]);
    for (const int fd : {wakeRead, wakeWrite}) {
        (void)::fcntl(fd, F_SETFD, FD_CLOEXEC);
        (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
}

void drainWakePipe() {
    char bytes[64];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

void install() {
    if (installed) {
        return;
    }
    openWakePipe();
    stopsForOutput = !blockedAtStart(SIGTTOU);
    for (const int sig : endSignals) {
        (void)::sigaction(sig, nullptr, &foundActions[sig]);
        if (foundActions[sig].sa_handler != SIG_IGN) {
            setAction(sig, onEnd);
        }
    }
    for (const int sig : otherSignals) {
        (void)::sigaction(sig, nullptr, &foundActions[sig]);
    }
    {
        struct sigaction ttou {};
        if (::sigaction(SIGTTOU, nullptr, &ttou) == 0 && ttou.sa_handler == SIG_IGN) {
            stopsForOutput = false;
        }
    }
    if (foundActions[SIGTSTP].sa_handler != SIG_IGN) {
        setAction(SIGTSTP, onStop);
    }
    setAction(SIGCONT, onContinue);
    setAction(SIGWINCH, onResize);
    installed = true;
}

bool openTerminal() {
    if (ttyFd == -2) {
        const int fd = above(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
        ttyFd = fd < 0 ? -1 : fd;
    }
    return ttyFd >= 0;
}

// The game's modes from those found.
void deriveModes() {
    const termios &found = modesOf(terminalModes::found);
    termios &run = modesOf(terminalModes::run);
    run = found;
    if (readsKeys) {
        // Keys typed ahead wait in the terminal's line, unseen, for the next prompt; the
        // end-of-file key among them as a byte, for the prompt to read as its own.
        run.c_lflag &= static_cast<tcflag_t>(~ECHO);
        run.c_lflag |= ICANON;
        run.c_cc[VEOF] = _POSIX_VDISABLE;
    }
    run.c_lflag |= NOFLSH;
    termios &key = modesOf(terminalModes::key);
    key = run;
    key.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO)); // ISIG stays: Ctrl-C works
    key.c_cc[VMIN] = 1;
    key.c_cc[VTIME] = 0;
    // The prompt edits its line itself: the terminal's own extensions (literal next,
    // discard) are left out of it.
    termios &prompt = modesOf(terminalModes::prompt);
    prompt = key;
    prompt.c_lflag &= static_cast<tcflag_t>(~IEXTEN);
    termios &progress = modesOf(terminalModes::progress);
    progress = found;
    progress.c_lflag &= static_cast<tcflag_t>(~ECHO);
    progress.c_lflag |= NOFLSH;
}

bool sameModes(const termios &a, const termios &b) {
    if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag ||
        a.c_lflag != b.c_lflag || cfgetispeed(&a) != cfgetispeed(&b) ||
        cfgetospeed(&a) != cfgetospeed(&b)) {
        return false;
    }
    for (int i = 0; i < NCCS; ++i) {
        if (a.c_cc[i] != b.c_cc[i]) {
            return false;
        }
    }
    return true;
}

// Back in the foreground after a stop: the modes on the terminal are those the shell gave the
// game, the user's own unless they are one of the game's (a shell that kept what the game had).
void rereadFoundModes() {
    if (!rereadFound) {
        return;
    }
    rereadFound = false;
    termios now{};
    if (::tcgetattr(ttyFd, &now) != 0) {
        return;
    }
    for (int m = 1; m < modeKinds; ++m) {
        if (sameModes(now, modes[m])) {
            return;
        }
    }
    modesOf(terminalModes::found) = now;
    deriveModes();
}

[[noreturn]] void endNow(int sig);
void stopNow();

// The stop the terminal makes for a change of modes or a write from the background, made
// before the change so that the change never happens there. False where it cannot happen:
// SIGTTOU ignored or blocked from the start, or an orphaned job, where the system discards it.
bool stopForTerminal() {
    if (!stopsForOutput) {
        return false;
    }
    const std::sig_atomic_t seen = continues;
    (void)::kill(0, SIGTTOU); // until fg; returns after the continue
    return continues != seen;
}

// Puts the wanted modes on the terminal, from the foreground only. True when it stopped for
// them first (the continue is dealt with).
bool settle() {
    bool stopped = false;
    while (taken && applied != wanted) {
        if (endSignal != 0 && !ending) {
            endNow(endSignal);
        }
        if (!terminalInForeground()) {
            if (!stopForTerminal()) {
                return stopped; // nothing stops the game there: the modes wait for the foreground
            }
            stopped = true;
            terminalService();
            continue;
        }
        rereadFoundModes();
        if (::tcsetattr(ttyFd, TCSANOW, &modesOf(wanted)) == 0) {
            applied = wanted;
        } else if (errno != EINTR) {
            return stopped;
        }
    }
    return stopped;
}

// Before a stop and at the end: what is on show leaves, the output drains, what was typed
// and not read is discarded, the modes are as found. Only in the foreground.
void giveBack() {
    if (!terminalInForeground()) {
        return;
    }
    if (leaveTerminal != nullptr) {
        leaveTerminal();
    }
    if (!taken) {
        return;
    }
    while (::tcdrain(ttyFd) != 0 && errno == EINTR && endSignal == 0) {
    }
    (void)::tcflush(ttyFd, TCIFLUSH);
    if (applied != terminalModes::found) {
        while (::tcsetattr(ttyFd, TCSANOW, &modesOf(terminalModes::found)) != 0 && errno == EINTR) {
        }
        applied = terminalModes::found;
    }
}

void endNow(int sig) {
    ending = true;
    giveBack();
    setDefault(sig);
    unblock(sig);
    (void)::raise(sig); // ends the process as the signal does by default
    ::_exit(128 + sig);
}

// One stop for the stop signals that came until now. In the background the terminal is the
// shell's and already as found: the game just stops.
void stopNow() {
    const bool inFront = taken && terminalInForeground();
    giveBack();
    if (inFront) {
        rereadFound = true;
    }
    stopAsked = 0;
    setDefault(SIGTSTP);
    (void)::raise(SIGTSTP); // stops here until continued
    setAction(SIGTSTP, onStop);
    continued = 1; // the same as a continue, also where the stop did not happen (orphaned)
}

} // namespace

bool terminalTake(terminalModes base, bool promptsReadKeys, void (*leave)()) {
    install();
    leaveTerminal = leave;
    wanted = base;
    if (taken) {
        settle();
        return true;
    }
    readsKeys = false;
    if (!openTerminal()) {
        return false;
    }
    // Started in the background: the modes are read once the game is in the foreground, those
    // the terminal has for it, not those of the shell's line editor meanwhile.
    while (!terminalInForeground() && stopForTerminal()) {
        continued = 0;
        if (endSignal != 0) {
            endNow(endSignal);
        }
    }
    if (endSignal != 0) {
        endNow(endSignal);
    }
    continued = 0;
    if (::tcgetattr(ttyFd, &modesOf(terminalModes::found)) != 0) {
        return false;
    }
    readsKeys = promptsReadKeys;
    deriveModes();
    applied = terminalModes::found;
    taken = true;
    settle();
    if (applied != base) {
        taken = false;
        readsKeys = false;
        return false;
    }
    return true;
}

bool terminalTaken() { return taken; }

bool terminalPromptsReadKeys() { return taken && readsKeys; }

int terminalFd() { return openTerminal() ? ttyFd : -1; }

char terminalEndOfFileKey() {
    const cc_t key = modesOf(terminalModes::found).c_cc[VEOF];
    return key == _POSIX_VDISABLE ? '\x04' : static_cast<char>(key);
}

void terminalUse(terminalModes m) {
    wanted = m;
    settle();
}

void terminalDiscardInput() {
    if (taken && terminalInForeground()) {
        (void)::tcflush(ttyFd, TCIFLUSH);
    }
}

// The terminal is the game's when the game's process group is its foreground one. After the
// shell's bg the game runs on in the background, where the terminal is the shell's.
bool terminalInForeground() {
    for (const int fd : {ttyFd, STDOUT_FILENO, STDIN_FILENO}) {
        if (fd < 0) {
            continue;
        }
        const pid_t owner = ::tcgetpgrp(fd);
        if (owner != -1) {
            return owner == ::getpgrp();
        }
    }
    return true;
}

bool terminalService() {
    bool dealt = false;
    for (;;) {
        drainWakePipe();
        if (endSignal != 0 && !ending) {
            endNow(endSignal);
        }
        if (stopAsked != 0) {
            stopNow();
            dealt = true;
            continue;
        }
        if (continued != 0) {
            continued = 0;
            dealt = true;
            noteWindowChange(); // the window may have been resized meanwhile
            if (terminalInForeground()) {
                settle();
                showAsked = terminalShow::again;
            }
            continue;
        }
        if (resized != 0) {
            resized = 0;
            dealt = true;
            noteWindowChange();
            if (showAsked == terminalShow::none) {
                showAsked = terminalShow::newSize;
            }
            continue;
        }
        return dealt;
    }
}

terminalShow terminalTakeShow() {
    const terminalShow asked = showAsked;
    showAsked = terminalShow::none;
    return asked;
}

void terminalEndIfAsked() {
    if (endSignal != 0 && !ending) {
        endNow(endSignal);
    }
}

terminalWake terminalWait(int fd, int timeoutMs) {
    if (terminalService()) {
        return terminalWake::event; // the caller looks at what it changed before it waits
    }
    if (fd >= 0 && settle()) {
        return terminalWake::event;
    }
    pollfd watched[2] = {{wakeRead, POLLIN, 0}, {fd, POLLIN, 0}};
    const int ready = ::poll(watched, fd >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0 && errno == EINTR) {
        terminalService();
        return terminalWake::event;
    }
    if (ready < 0) {
        return terminalWake::ready; // an error: the read tells
    }
    if (ready == 0) {
        return terminalWake::timeout;
    }
    if ((watched[0].revents & POLLIN) != 0) {
        terminalService();
        return terminalWake::event;
    }
    return terminalWake::ready;
}

void terminalWaitForeground() {
    terminalService();
    while (!terminalInForeground()) {
        if (!stopForTerminal()) {
            return;
        }
        terminalService();
    }
}

void terminalHoldUntilForeground() {
    while (!terminalInForeground()) {
        terminalEndIfAsked();
        if (!stopForTerminal()) {
            return;
        }
    }
    terminalEndIfAsked();
}

void terminalGiveBack() { giveBack(); }

void terminalRelease() {
    if (!installed) {
        return;
    }
    terminalEndIfAsked();
    for (const int sig : endSignals) {
        (void)::sigaction(sig, &foundActions[sig], nullptr);
    }
    for (const int sig : otherSignals) {
        (void)::sigaction(sig, &foundActions[sig], nullptr);
    }
    installed = false;
    leaveTerminal = nullptr;
    showAsked = terminalShow::none;
    taken = false;
}

int terminalWakeFd() { return wakeRead; }

void terminalWakeUp() { wake(); }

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
