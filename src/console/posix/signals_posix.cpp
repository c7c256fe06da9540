// POSIX signals: a stop puts the terminal back as it was found and a continue takes it again
// and redraws; a signal that ends the process puts it back first. The handlers run with
// SA_RESTART, so a read of standard input at a prompt goes on after them.
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/backend.h"
#include "console/posix/terminal_posix.h"

namespace {

// Ctrl-C and Ctrl-\, and the usual requests to end.
constexpr int requestsToEnd[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// A stop, a continue and a change of window size.
constexpr int terminalChanges[] = {SIGTSTP, SIGCONT, SIGWINCH};

// What the handlers block while they run and the main flow blocks while it changes their
// state. A broken pipe is not among them: it comes from the main flow's own write.
sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : requestsToEnd) {
        sigaddset(&set, sig);
    }
    for (const int sig : terminalChanges) {
        sigaddset(&set, sig);
    }
    return set;
}

void setAction(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = handledSignals(); // no handler interrupts another; a continue that
                                       // arrives during the stop's handler waits for its end
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

bool ignoredAtStart(int sig) {
    struct sigaction current {};
    return sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

bool blockedAtStart(int sig) {
    sigset_t mask;
    return sigprocmask(SIG_SETMASK, nullptr, &mask) == 0 && sigismember(&mask, sig) == 1;
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void block(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

// One stop for every stop signal that arrives until the game has stopped: SIGTSTP stays
// blocked while the handler runs, so the one raised here and any that came meanwhile are one
// pending signal, which stops the game as it is unblocked. It is blocked again at the continue,
// so a stop that comes before the handler is back finds it and is handled like this one.
void onStop(int) {
    const int savedErrno = errno;
    screenLeave(); // first, while NOFLSH still keeps it from being discarded
    terminalGiveBackForStop();
    setAction(SIGTSTP, SIG_DFL);
    (void)raise(SIGTSTP);
    unblock(SIGTSTP); // stops here until continued; nothing to do if it fails
    block(SIGTSTP);
    setAction(SIGTSTP, onStop);
    errno = savedErrno;
}

// A continue can also send the game on in the background (the shell's bg): the terminal then
// stays the shell's, and the game takes it again at the continue that brings it back to the
// foreground (fg), which follows once it stops to read or to write.
void onContinue(int) {
    const int savedErrno = errno;
    noteContinue();
    if (inForeground()) {
        terminalRetake();
        screenShowAgain(false);
    }
    noteWindowChange();
    errno = savedErrno;
}

void onEnd(int sig) {
    screenLeave();
    terminalGiveBack();
    setAction(sig, SIG_DFL);
    unblock(sig);
    (void)raise(sig); // ends the process as the signal does by default
    _exit(128 + sig);
}

void onResize(int) {
    const int savedErrno = errno;
    noteWindowChange();
    screenShowAgain(true);
    errno = savedErrno;
}

} // namespace

void installTerminalSignals() {
    for (const int sig : requestsToEnd) {
        if (!ignoredAtStart(sig)) {
            setAction(sig, onEnd);
        }
    }
    if (!ignoredAtStart(SIGPIPE)) {
        setAction(SIGPIPE, onEnd); // a broken pipe ends the game as by default, terminal restored
    }
    if (!ignoredAtStart(SIGTSTP)) {
        setAction(SIGTSTP, onStop);
    }
    setAction(SIGCONT, onContinue);
    setAction(SIGWINCH, onResize);
}

bool stopSignalTakesEffect(int sig) { return !ignoredAtStart(sig) && !blockedAtStart(sig); }

sigset_t blockTerminalSignals() {
    const sigset_t set = handledSignals();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &set, &previous);
    return previous;
}

void restoreSignals(const sigset_t &previous) { sigprocmask(SIG_SETMASK, &previous, nullptr); }
