// The console the fuzz target plays against: standard input is the fuzz input, the clock and
// the random source are fixed by that input, there is no sleeping, every call is reported to
// the run checker, and process exit is thrown as fuzzExit.
#pragma once

#include <cstddef>
#include <cstdint>

struct fuzzExit {
    int status;
};

// Starts a fresh run over the given bytes (the game state is reset by the caller).
void startFuzzConsole(const std::uint8_t *data, std::size_t size);

// How many bytes of standard input the game has taken so far.
std::size_t fuzzInputConsumed();
