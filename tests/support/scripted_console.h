// A console for tests: scripted standard input and random numbers, a fixed clock, no real
// sleeping, output captured screen by screen, and process exit thrown as an exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct consoleExited {
    int status;
};

// One event in the order the game produced it.
enum class consoleEvent { clear, keyWait, sleep, flush, exit };

struct scriptedConsole {
    std::vector<std::uint32_t> randoms; // served first; afterwards a seeded std::mt19937
    std::int64_t clock = 1'700'000'000; // calendar seconds
    std::vector<std::string> screens;   // text written, split at each clear; [0] before any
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
