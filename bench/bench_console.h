// A console for benchmarks: scripted standard input, a fixed clock, no sleeping, and output
// translated to UTF-8 as the real console does, then discarded at each flush.
#pragma once

#include <cstddef>
#include <string>

// Resets the game state and the console; standard input then holds input.
void benchReset(const std::string &input);

// When on, each clear also runs the command interpreter with "clear", as a console without
// escape sequences would have to.
void benchUseShellClear(bool on);

// Bytes and screens the console has seen since the last reset.
std::size_t benchBytesWritten();
int benchClears();

// Thrown by consoleExit, so a game over ends a benchmark iteration instead of the process.
struct benchExited {
    int status;
};
