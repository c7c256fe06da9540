// The console layer: the only code that touches the terminal, the clock, the random
// source and process exit. One implementation per platform, plus a scripted one for tests.
#pragma once

#include <cstdint>
#include <istream>
#include <string_view>

// Appends code page 437 text to the current screen; nothing is written until a flush.
void consoleWrite(std::string_view text);
// Sends what is pending in one write.
void consoleFlush();
// Sends the previous screen, then starts a new one with a clear of the whole console.
void consoleClear();
// Waits for one key press, read without echo and without Enter, and discards it whole.
// Input pending on standard input neither satisfies nor is consumed by the wait.
void consoleWaitKey();
// Standard input, for the formatted reads of the wager and the hold word.
std::istream &consoleInput();
// Calendar time in whole seconds.
std::int64_t consoleTime();
void consoleSleepSecond();
void consoleSeedRandom(std::uint32_t seed);
// A non-negative pseudo-random number.
std::uint32_t consoleRandom();
// Flushes, leaves the terminal as it was found and ends the process.
[[noreturn]] void consoleExit(int status);
