// A console for benchmarks: the real screen layer over a backend that counts and discards what
// it is sent (UTF-8, as a terminal in a UTF-8 locale gets it). Scripted standard input, a fixed
// clock, no sleeping.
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

// Thrown by the exit, so a game over ends a benchmark iteration instead of the process.
struct benchExited {
    int status;
};
