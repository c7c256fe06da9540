// A console for tests: scripted standard input and random numbers, a fixed clock, no real
// sleeping, output captured screen by screen, and process exit thrown as an exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"

struct consoleExited {
    int status;
};

// One event in the order the game produced it. begin: the terminal taken for the run (the
// alternate screen on a POSIX terminal); keyOrResizeWait: the wait of the size notice;
// keepScreen: the screen is to stay on the terminal after the exit.
enum class consoleEvent { begin, clear, keyWait, keyOrResizeWait, sleep, flush, keepScreen, exit };

struct scriptedConsole {
    std::vector<std::uint32_t> randoms; // served first; afterwards a seeded std::mt19937
    std::int64_t clock = 1'700'000'000; // calendar seconds
    // The window size each query returns in turn; the last one stays. None: not known.
    std::vector<consoleSize> windowSizes;
    // How each wait of the size notice ends in turn: true a key, false a change of size.
    // Once they are used up, a key.
    std::vector<bool> noticeWaitKeys;
    // Each line of standard input joins the current screen when the game reads it, as a
    // terminal echoes a line typed at a prompt.
    bool echoInput = false;
    std::vector<std::string> screens; // text written, split at each clear; [0] before any
    std::vector<consoleEvent> events;
    std::vector<std::uint32_t> seeds;
    int keyWaits = 0;
    int sleeps = 0;
    int randomDraws = 0; // calls of consoleRandom, scripted or not
};

// Empties the console and the game state; input and randoms as given.
void resetConsole(const std::string &input = "", std::vector<std::uint32_t> randoms = {});
scriptedConsole &console();

// Everything written, screens joined with no clear marks.
std::string allOutput();
// Characters of standard input not yet read.
std::string pendingInput();

// Runs step; the exit status when it ended the process, nothing when it returned.
std::optional<int> exitStatusOf(void (*step)());
