/*
 * Runs a program as a job on a pseudo-terminal and lets a test type at it, read its output and
 * follow its state. Two forks build the session: the first child becomes the session leader, which
 * forks the program and sends its pid and then raw waitpid statuses through a pipe. On the test's
 * side, pump is the one place that polls: it appends terminal output to raw and, through
 * readStatusPipe, reports to statuses. The waiting methods call it in a loop, so waiting for one
 * kind of event also collects the other. The free functions at the end convert line ends and cut
 * output into screens.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "screen_texts.h"
#include "terminal_protocol.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as "wait for ever". A deadline already
// past gives 0, so poll still looks once at what is ready.
int millisecondsUntil(clock_type::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// A write may take only part of the data, so the rest is offered again from where it stopped. On
// an error it gives up without telling the caller.
void writeAll(int fd, const void *data, std::size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The program itself: its own process group, in the foreground of the terminal unless it
// starts in the background, every signal as a freshly started program finds it, then exec.
[[noreturn]] void runProgram(char *const argv[], jobStart job) {
    // The leader makes the same setpgid call after its fork. Whichever process runs first, the
    // group exists before either one hands it the terminal.
    setpgid(0, 0);
    if (job == jobStart::foreground) {
        tcsetpgrp(STDIN_FILENO, getpgrp()); // SIGTTOU is ignored here, inherited from the leader
    }
    // Ignored signals stay ignored across exec, so without this the program would inherit the
    // leader's deaf ear to SIGHUP and SIGTTOU. It has to come after tcsetpgrp, which relies on
    // SIGTTOU being ignored. The calls for SIGKILL and SIGSTOP just fail.
    for (int sig = 1; sig < NSIG; ++sig) {
        signal(sig, SIG_DFL);
    }
    // The signal mask survives exec as well, so anything blocked in the test process would stay
    // blocked in the program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setenv("TERM", "xterm", 1);
    setenv("LC_ALL", "C.UTF-8", 1); // the screens are compared as UTF-8, whatever the caller's
    execvp(argv[0], argv);
    // Reached only when exec fails. The leader reports the pid either way, so a program that can't
    // be found does not make the constructor throw: it shows up as a normal exit with status 127.
    _exit(127);
}

volatile std::sig_atomic_t jobGroup = 0; // the program's process group, in the leader
termios jobModes{};                      // the terminal's modes as the program started

// While the leader holds the terminal, its modes are those of a shell's line editor reading
// a command: no canonical input, no echo. The program gets its own modes back with the
// terminal, as a shell gives them at fg.
void holdTerminal() {
    termios editor = jobModes;
    editor.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    tcsetattr(STDIN_FILENO, TCSANOW, &editor);
    tcsetpgrp(STDIN_FILENO, getpgrp());
}

// The shell's bg and fg, as the leader's SIGUSR1 and SIGUSR2: the terminal to the leader or to
// the program, and the program continued.
void jobToBackground(int) {
    holdTerminal();
    // The minus sign addresses the whole process group, so children the program started in it are
    // continued too.
    kill(-static_cast<pid_t>(jobGroup), SIGCONT);
}

void jobToForeground(int) {
    // Modes first, then the terminal, then SIGCONT: a stopped program must find both in place when
    // it runs again.
    tcsetattr(STDIN_FILENO, TCSANOW, &jobModes);
    tcsetpgrp(STDIN_FILENO, static_cast<pid_t>(jobGroup));
    kill(-static_cast<pid_t>(jobGroup), SIGCONT);
}

// The session leader, in the place of a shell: starts the program as the foreground job (or
// in the background), moves it between the two on request and reports each change of its
// state (stopped, continued, ended) through the pipe. It ignores the hang-up so that it can
// still report how the program ended after one.
[[noreturn]] void runLeader(char *const argv[], int reportFd, jobStart job) {
    signal(SIGHUP, SIG_IGN);
    // The leader changes modes and the foreground group while its own group may be in the
    // background. With SIGTTOU at its default, those calls would stop it.
    signal(SIGTTOU, SIG_IGN);
    tcgetattr(STDIN_FILENO, &jobModes);
    const pid_t pid = fork();
    if (pid == 0) {
        // Leaves the leader as the holder of the pipe's write end, so end of file on the pipe
        // means that the leader is gone.
        close(reportFd);
        runProgram(argv, job);
    }
    if (pid < 0) {
        _exit(126);
    }
    setpgid(pid, pid);
    if (job == jobStart::foreground) {
        tcsetpgrp(STDIN_FILENO, pid);
    } else {
        holdTerminal();
    }
    // Set before the handlers are installed, since they pass it to kill and tcsetpgrp; with 0
    // there, kill would signal the leader's own group.
    jobGroup = pid;
    signal(SIGUSR1, jobToBackground);
    signal(SIGUSR2, jobToForeground);
    // The pid goes out first because the reader takes the first int as the pid and later ones as
    // statuses. It also goes out after the handlers are in place: the constructor waits for it, so
    // toBackground can't reach a leader that SIGUSR1 would still kill.
    writeAll(reportFd, &pid, sizeof pid);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WUNTRACED | WCONTINUED);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            _exit(125);
        }
        writeAll(reportFd, &status, sizeof status);
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            _exit(0);
        }
    }
}

} // namespace

ptySession::ptySession(const std::vector<std::string> &command, windowSize window, jobStart job) {
    if (command.empty()) {
        throw std::invalid_argument("no program to start");
    }
    // Built before the fork: the children only exec.
    std::vector<std::string> words = command;
    // execvp wants mutable char pointers and a null at the end. The pointers lead into words,
    // which therefore must not change or go away before start returns.
    std::vector<char *> argv;
    for (std::string &w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    start(argv.data(), window, job);
}

void ptySession::start(char *const argv[], windowSize window, jobStart job) {
    int slave = -1;
    winsize size{};
    size.ws_col = window.columns;
    size.ws_row = window.rows;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    tcgetattr(slave, &initial);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    leader = fork();
    if (leader == 0) {
        // With a copy of the master left open here, hangUp would not close the last one and the
        // terminal would not hang up.
        close(master);
        close(report[0]);
        // Makes this process a session leader with the slave as its controlling terminal and as
        // its standard input, output and error.
        if (login_tty(slave) != 0) {
            _exit(124);
        }
        runLeader(argv, report[1], job);
    }
    // The parent must not keep the slave or the pipe's write end: reading the master would then
    // not fail once the program's side is closed, and the status pipe would not reach end of file.
    close(slave);
    close(report[1]);
    statusPipe = report[0];
    if (leader < 0) {
        throw std::runtime_error("fork failed");
    }
    // Both descriptors are non-blocking so that send, pump and readStatusPipe return to poll with
    // its deadline instead of hanging in a read or write.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(statusPipe, F_SETFL, fcntl(statusPipe, F_GETFL) | O_NONBLOCK);
    const auto deadline = clock_type::now() + 10s;
    while (child < 0 && pump(deadline)) {
    }
    if (child < 0) {
        kill(leader, SIGKILL);
        waitpid(leader, nullptr, 0);
        leader = -1;
        throw std::runtime_error("the program did not start");
    }
}

ptySession::~ptySession() {
    if (child > 0 && !ended) {
        kill(child, SIGKILL);
        waitExit(5s);
    }
    // The leader goes after the program, because it is the one that reaps the program and reports
    // its end to waitExit. It stays unreaped until here, so its pid can't have passed to another
    // process.
    if (leader > 0) {
        kill(leader, SIGKILL);
        waitpid(leader, nullptr, 0);
    }
    if (master >= 0) {
        close(master);
    }
    if (statusPipe >= 0) {
        close(statusPipe);
    }
}

// False means that no more reports can come; having nothing to read just now is still true.
bool ptySession::readStatusPipe() {
    char buffer[64];
    const ssize_t n = ::read(statusPipe, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        return true;
    }
    if (n <= 0) {
        return false;
    }
    statusBytes.append(buffer, static_cast<std::size_t>(n));
    // Reads need not end on a whole value. With 4-byte ints, 10 bytes give two values and leave 2
    // bytes in statusBytes for the next read.
    while (statusBytes.size() >= sizeof(int)) {
        int value = 0;
        std::memcpy(&value, statusBytes.data(), sizeof value);
        statusBytes.erase(0, sizeof value);
        if (child < 0) {
            child = static_cast<pid_t>(value);
        } else {
            statuses.push_back(value);
        }
    }
    return true;
}

bool ptySession::pump(clock_type::time_point deadline, bool wantWrite) {
    // poll skips a descriptor of -1. A closed pipe left in the set would report POLLHUP at once
    // every time, and pump would spin instead of waiting.
    pollfd fds[2] = {{master, POLLIN, 0}, {statusClosed ? -1 : statusPipe, POLLIN, 0}};
    if (wantWrite) {
        fds[0].events |= POLLOUT;
    }
    if (master < 0 || outputClosed) {
        fds[0].fd = -1; // nothing more to read there
    }
    const int ready = ::poll(fds, 2, millisecondsUntil(deadline));
    // An interrupted poll also ends up here, so false may come before the deadline; callers that
    // must wait it out check the clock themselves.
    if (ready <= 0) {
        return false;
    }
    bool progress = false;
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char buffer[65536];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) {
            raw.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EAGAIN) {
            outputClosed = true; // EIO: no process holds the program's side any more
        }
        progress = true;
    }
    if ((fds[0].revents & POLLOUT) != 0) {
        progress = true;
    }
    if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        if (!readStatusPipe()) {
            statusClosed = true; // the leader is gone: no more reports
        }
        progress = true;
    }
    return progress;
}

bool ptySession::send(std::string_view keys, std::chrono::milliseconds timeout) {
    const auto deadline = clock_type::now() + timeout;
    while (!keys.empty()) {
        if (master < 0 || outputClosed) {
            return false;
        }
        // The terminal may take only some of the keys, and those stay typed even if send later
        // returns false. The deadline is looked at only when a write takes nothing.
        const ssize_t n = ::write(master, keys.data(), keys.size());
        if (n > 0) {
            keys.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        if (clock_type::now() >= deadline) {
            return false;
        }
        pump(deadline, true);
    }
    return true;
}

bool ptySession::waitFor(std::string_view wanted, std::chrono::milliseconds timeout) {
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        // Searches again from matched after every read, so text split between two reads is found.
        // With "ab>cd>" and ">" wanted, the first call sets matched to 3 and the second to 6.
        // Searching before the checks below finds text already read even after a hang-up.
        const std::size_t at = raw.find(wanted, matched);
        if (at != std::string::npos) {
            matched = at + wanted.size();
            return true;
        }
        if (outputClosed || master < 0 || clock_type::now() >= deadline) {
            return false;
        }
        pump(deadline);
    }
}

std::string ptySession::drain(std::chrono::milliseconds quiet) {
    for (;;) {
        const std::size_t before = raw.size();
        // Each round gets a fresh deadline, so the quiet time counts from the latest round and not
        // from the call.
        pump(clock_type::now() + quiet);
        if (raw.size() == before) {
            break;
        }
    }
    // Only the match position moves. raw keeps everything, so output() still returns the whole
    // run.
    std::string rest = raw.substr(matched);
    matched = raw.size();
    return rest;
}

void ptySession::readFor(std::chrono::milliseconds wait) {
    // Once both sides are closed, poll has nothing to watch and simply sleeps out the rest of the
    // wait.
    const auto deadline = clock_type::now() + wait;
    while (pump(deadline)) {
    }
}

termios ptySession::modes() const {
    // After hangUp the result is all zeros.
    termios t{};
    if (master >= 0) {
        tcgetattr(master, &t);
    }
    return t;
}

bool ptySession::waitForLocalModeValues(tcflag_t mask, tcflag_t value,
                                        std::chrono::milliseconds timeout) {
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        // Value may only have bits that are in mask, or the two can never be equal. Mask ICANON |
        // ECHO with value ICANON waits for canonical input without echo.
        if ((modes().c_lflag & mask) == value) {
            return true;
        }
        if (clock_type::now() >= deadline) {
            return false;
        }
        // The modes change without any output, so look again shortly; read meanwhile.
        pump(std::min(deadline, clock_type::now() + 5ms));
    }
}

std::optional<int> ptySession::waitStatus(std::chrono::milliseconds timeout) {
    const auto deadline = clock_type::now() + timeout;
    // Queued reports are handed out first, oldest first, even when the pipe has closed since.
    while (statuses.empty()) {
        if (statusClosed || (!pump(deadline) && clock_type::now() >= deadline)) {
            return std::nullopt;
        }
    }
    const int status = statuses.front();
    statuses.erase(statuses.begin());
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
        ended = true;
    }
    return status;
}

std::optional<int> ptySession::waitExit(std::chrono::milliseconds timeout) {
    // One deadline covers all the reports, so stops and continues don't extend the wait. They are
    // taken off the queue and a later waitStatus won't see them.
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        const std::optional<int> status = waitStatus(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()));
        if (!status || WIFEXITED(*status) || WIFSIGNALED(*status)) {
            return status;
        }
    }
}

bool ptySession::holdOutput(bool hold) {
    if (master < 0) {
        return false;
    }
    // O_NOCTTY keeps the test process from getting this terminal as its controlling one.
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        return false;
    }
    const bool done = tcflow(slave, hold ? TCOOFF : TCOON) == 0;
    close(slave);
    return done;
}

std::string ptySession::typedAhead() const {
    std::string typed;
    if (master < 0) {
        return typed;
    }
    // O_NONBLOCK makes the read fail when the input is empty instead of waiting for a key. Reading
    // takes the bytes out of the terminal, so a second call does not return them again.
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        return typed;
    }
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(slave, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        typed.append(buffer, static_cast<std::size_t>(n));
    }
    close(slave);
    return typed;
}

void ptySession::hangUp() {
    if (master >= 0) {
        close(master);
        // The -1 makes the other methods treat the terminal as gone. Status reports still arrive,
        // as they have their own pipe.
        master = -1;
    }
}

bool ptySession::resize(windowSize window) {
    winsize size{};
    size.ws_col = window.columns;
    size.ws_row = window.rows;
    return master >= 0 && ioctl(master, TIOCSWINSZ, &size) == 0;
}

// True means that the signal was sent, not that the job has moved: the leader's handler runs
// later. An ended leader that is not yet reaped still accepts the signal.
bool ptySession::toBackground() { return leader > 0 && kill(leader, SIGUSR1) == 0; }

bool ptySession::toForeground() { return leader > 0 && kill(leader, SIGUSR2) == 0; }

std::string withCarriageReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        // Every "\n" gets a "\r", even one that already has it: "a\r\n" becomes "a\r\r\n".
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

std::string withoutCarriageReturns(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Drops only a "\r" directly before "\n"; one elsewhere or at the very end stays.
        // "a\r\r\n" becomes "a\r\n", which undoes withCarriageReturns exactly.
        if (raw[i] != '\r' || i + 1 == raw.size() || raw[i + 1] != '\n') {
            text += raw[i];
        }
    }
    return text;
}

std::vector<std::string> splitScreens(std::string_view raw) {
    const std::string text = withoutCarriageReturns(raw);
    const std::string_view clear = terminalProtocol::clearScreen;
    std::vector<std::string> screens;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(clear, start);
        // When no clear is left, at is npos and the length runs past the end, which substr cuts to
        // the rest of the text. There is always one element more than there are clears; the last
        // is empty if the text ends with one.
        screens.push_back(text.substr(start, at - start));
        if (at == std::string::npos) {
            return screens;
        }
        start = at + clear.size();
    }
}

std::string onTerminal(std::string_view cp437) {
    return withCarriageReturns(screenText::utf8Of(cp437));
}
