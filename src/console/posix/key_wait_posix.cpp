// POSIX backend, the keyboard: a key wait (one key, non-canonical, no echo) and the prompts,
// read a byte at a time for the screen layer's own line editing, or as a stream where they are
// not read key by key, and the pause. Each wait goes through the terminal's owner, which deals
// with the signals that come meanwhile (terminal_owner_posix.cpp), and returns to the screen
// layer when they ask for the screen on show again. The start of a key wait discards what was
// typed before it.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <istream>
#include <streambuf>

#include "console/backend.h"
#include "console/posix/terminal_posix.h"

// Discards the keys typed so far and enters key mode. False without a controlling terminal
// (piped input, CI): no keyboard to wait for.
bool backendStartKeyWait() {
    if (!terminalTaken()) {
        return false;
    }
    // The discard first: a key typed once the key wait's modes are on the terminal counts.
    terminalDiscardInput();
    terminalUse(terminalModes::key);
    return true;
}

void backendEndKeyWait() { terminalUse(terminalModes::run); }

void backendStartPrompt() { terminalUse(terminalModes::prompt); }

void backendEndPrompt() { terminalUse(terminalModes::run); }

namespace {

// One byte of fd once it can be read, waiting through the owner: done with n 1, 0 at the end,
// -1 on an error; or the wake a continue or a change of size asks for, before the byte. With
// stopAtChange, a change of the window's size ends the wait too (newSize).
backendWake readByte(int fd, char &byte, int &n, bool stopAtChange) {
    for (;;) {
        const backendWake wake = terminalTakeWake();
        if (wake != backendWake::done) {
            return wake;
        }
        if (stopAtChange && backendWindowChanged()) {
            return backendWake::newSize;
        }
        if (terminalWait(fd, -1) != terminalWake::ready) {
            continue;
        }
        const ssize_t got = ::read(fd, &byte, 1);
        if (got >= 0 || (errno != EINTR && errno != EAGAIN)) {
            n = got >= 0 ? static_cast<int>(got) : -1;
            return backendWake::done;
        }
    }
}

// An arrow or function key arrives as several bytes; take all that follow closely so none of
// them leaks into the next wait or prompt. Only an escape can start such a sequence, so any
// other key takes just what has already arrived and the next screen comes without delay.
void drainRestOfKey(char first) {
    const int windowMs = (first == '\x1b') ? 30 : 0;
    char buffer[64];
    const int fd = terminalFd();
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, windowMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (p.revents & POLLIN) == 0 || ::read(fd, buffer, sizeof buffer) <= 0) {
            return;
        }
    }
}

// Waits for a key and takes it whole (done, also where the keyboard is gone); or a wake first,
// a change of the window's size too with stopAtChange.
backendWake takeKey(bool stopAtChange) {
    char first = 0;
    int n = 0;
    const backendWake wake = readByte(terminalFd(), first, n, stopAtChange);
    if (wake == backendWake::done && n == 1) {
        drainRestOfKey(first);
    }
    return wake;
}

// Standard input as a stream (a pipe, a file, a terminal whose prompts are not read key by
// key), read through the owner's waits so that signals are dealt with while it waits; the
// screen layer waits first (backendStreamWait), for what they ask of the screens.
class streamInputBuffer : public std::streambuf {
  protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            ssize_t n = -1;
            while (n < 0) {
                if (terminalWait(STDIN_FILENO, -1) != terminalWake::ready) {
                    continue;
                }
                n = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (n < 0 && errno != EINTR && errno != EAGAIN) {
                    return traits_type::eof(); // an error: the end of input
                }
            }
            if (n == 0) {
                return traits_type::eof();
            }
            setg(buffer, buffer, buffer + n);
        }
        return traits_type::to_int_type(*gptr());
    }

  private:
    char buffer[4096];
};

streamInputBuffer &streamBuffer() {
    static streamInputBuffer buffer;
    return buffer;
}

} // namespace

backendWake backendReadKey() { return takeKey(false); }

backendWake backendReadKeyOrChange() { return takeKey(true); }

bool backendPromptReadsKeys() { return terminalPromptsReadKeys(); }

// Reads standard input, the terminal, a byte at a time; a change of size or a continue
// returns first, for the redraw, and the next call reads on.
backendWake backendPromptByte(int &byte) {
    char got = 0;
    int n = 0;
    const backendWake wake = readByte(STDIN_FILENO, got, n, false);
    if (wake == backendWake::done) {
        byte = n == 1 ? static_cast<unsigned char>(got) : -1; // a hang-up or an error: the end
    }
    return wake;
}

bool backendEndOfInputNeedsEnter() { return false; }

char backendEndOfInputKey() { return terminalEndOfFileKey(); }

std::istream &backendStreamInput() {
    static std::istream stream(&streamBuffer());
    return stream;
}

// Returns once standard input can be read (or tells its end or an error), or for a wake.
backendWake backendStreamWait() {
    if (streamBuffer().in_avail() > 0) {
        return backendWake::done;
    }
    for (;;) {
        const backendWake wake = terminalTakeWake();
        if (wake != backendWake::done) {
            return wake;
        }
        if (terminalWait(STDIN_FILENO, -1) == terminalWake::ready) {
            return backendWake::done;
        }
    }
}

// The pause goes on through signals: a stop is made, a redraw returns to the screen layer, and
// the rest of the second follows at the next call. It needs nothing of the terminal, so in the
// background it runs on.
backendWake backendSleepSecond(bool goOn) {
    static timespec left{};
    if (!goOn) {
        left = {1, 0};
    }
    for (;;) {
        terminalService();
        const backendWake wake = terminalTakeWake();
        if (wake != backendWake::done) {
            return wake;
        }
        timespec rest{};
        if (::nanosleep(&left, &rest) == 0 || errno != EINTR) {
            left = {};
            return backendWake::done;
        }
        left = rest;
    }
}
