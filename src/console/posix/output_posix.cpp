// POSIX console: UTF-8 (or ASCII) output in one write per screen, standard input, clock, sleep,
// exit.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "console/charset.h"
#include "console/console.h"
#include "console/cp437.h"

namespace {

std::string pending; // the screen being built, already translated for the terminal

// A terminal whose locale names another character set would show UTF-8 as garbage, so it
// gets plain ASCII stand-ins instead.
bool terminalTakesUtf8() {
    static const bool utf8 =
        localeTakesUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    return utf8;
}

// Home, erase the display and the scrollback: a whole-screen clear without spawning a shell.
constexpr std::string_view clearSequence = "\x1b[H\x1b[2J\x1b[3J";

} // namespace

void consoleWrite(std::string_view text) {
    if (terminalTakesUtf8()) {
        appendUtf8(pending, text);
    } else {
        appendAscii(pending, text);
    }
}

void consoleFlush() {
    std::size_t sent = 0;
    while (sent < pending.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, pending.data() + sent, pending.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // the terminal is gone; what cannot be shown is dropped
        }
    }
    pending.clear();
}

void consoleClear() {
    consoleFlush();
    pending += clearSequence;
}

std::istream &consoleInput() { return std::cin; }

std::int64_t consoleTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void consoleSleepSecond() {
    consoleFlush();
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

void consoleExit(int status) {
    consoleFlush();
    std::exit(status);
}
