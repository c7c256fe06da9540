// The console the fuzz target plays against: the real screen layer over a backend that reports
// every call to the run checker. Standard input is the fuzz input, the clock and the random
// source are fixed by that input, there is no sleeping, and process exit is thrown as fuzzExit.
#pragma once

#include <cstddef>
#include <cstdint>

struct fuzzExit {
    int status;
};

// Starts a fresh run over the given bytes, the screen layer emptied (the game state is reset
// by the caller).
void startFuzzConsole(const std::uint8_t *data, std::size_t size);

// How many bytes of standard input the game has taken so far.
std::size_t fuzzInputConsumed();
