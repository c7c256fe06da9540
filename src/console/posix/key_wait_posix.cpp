// POSIX backend, the keyboard: a key wait (one key, non-canonical, no echo) and the prompts,
// read a byte at a time for the screen layer's own line editing, or as a stream where they are
// not read key by key. Each read waits through the terminal's owner, which deals with the
// signals that come meanwhile (terminal_owner_posix.cpp). The start of a key wait discards
// what was typed before it.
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

// One byte of fd once it can be read, waiting through the owner: 1, 0 at the end, -1 on an
// error. A change of size or a continue meanwhile has been dealt with; with stopAtChange, a
// change of the window's size ends the wait instead (-2).
int readByte(int fd, char &byte, bool stopAtChange) {
    for (;;) {
        if (stopAtChange && backendWindowChanged()) {
            return -2;
        }
        if (terminalWait(fd, -1) != terminalWake::ready) {
            continue;
        }
        const ssize_t n = ::read(fd, &byte, 1);
        if (n >= 0) {
            return static_cast<int>(n);
        }
        if (errno != EINTR && errno != EAGAIN) {
            return -1;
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

// Waits for a key and takes it whole; false when the window's size changed first (with
// stopAtChange) or the keyboard is gone.
bool takeKey(bool stopAtChange) {
    char first = 0;
    const int n = readByte(terminalFd(), first, stopAtChange);
    if (n == -2) {
        return false;
    }
    if (n == 1) {
        drainRestOfKey(first);
    }
    return true;
}

// Standard input as a stream (a pipe, a file, a terminal whose prompts are not read key by
// key), read through the owner's waits so that signals are dealt with while it waits.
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

} // namespace

void backendReadKey() { (void)takeKey(false); }

bool backendReadKeyOrChange() { return takeKey(true); }

bool backendPromptReadsKeys() { return terminalPromptsReadKeys(); }

// Reads standard input, the terminal, a byte at a time; a change of size or a continue is
// redrawn meanwhile and the read goes on.
int backendPromptByte() {
    char byte = 0;
    const int n = readByte(STDIN_FILENO, byte, false);
    return n == 1 ? static_cast<unsigned char>(byte) : -1; // a hang-up or an error: the end
}

bool backendEndOfInputNeedsEnter() { return false; }

char backendEndOfInputKey() { return terminalEndOfFileKey(); }

std::istream &backendStreamInput() {
    static streamInputBuffer buffer;
    static std::istream stream(&buffer);
    return stream;
}

// The pause goes on through signals: what they ask (a redraw, a stop) is done and the rest of
// the second follows. It needs nothing of the terminal, so in the background it runs on.
void backendSleepSecond() {
    timespec left{1, 0};
    for (;;) {
        terminalService();
        timespec rest{};
        if (::nanosleep(&left, &rest) == 0 || errno != EINTR) {
            return;
        }
        left = rest;
    }
}
