#include "bench_console.h"

#include <cstdlib>
#include <random>
#include <sstream>

#include "console/console.h"
#include "console/cp437.h"
#include "core/state.h"
#include "screen_texts.h"

namespace {

std::istringstream input;
std::mt19937 engine;
std::string pending;
std::size_t bytesWritten = 0;
int clears = 0;
bool shellClear = false;

} // namespace

void benchReset(const std::string &text) {
    resetState();
    input.clear();
    input.str(text);
    pending.clear();
    bytesWritten = 0;
    clears = 0;
}

void benchUseShellClear(bool on) { shellClear = on; }

std::size_t benchBytesWritten() { return bytesWritten; }

int benchClears() { return clears; }

void consoleWrite(std::string_view text) { appendUtf8(pending, text); }

void consoleFlush() {
    bytesWritten += pending.size();
    pending.clear();
}

void consoleClear() {
    consoleFlush();
    ++clears;
    if (shellClear) {
        // Its output is not wanted here, only the cost of spawning the interpreter.
        [[maybe_unused]] const int status = std::system("clear >/dev/null 2>&1");
    } else {
        pending += screenText::clearScreen; // what the terminal console sends
    }
}

void consoleWaitKey() { consoleFlush(); }

// The bench plays in a window of unknown size: no size notice, nothing to keep.
void consoleBegin() {}

consoleSize consoleWindowSize() { return {}; }

bool consoleWaitKeyOrResize() {
    consoleFlush();
    return true;
}

void consoleKeepScreen() {}

std::istream &consoleInput() { return input; }

std::int64_t consoleTime() { return 1'700'000'000; }

void consoleSleepSecond() { consoleFlush(); }

void consoleSeedRandom(std::uint32_t seed) { engine.seed(seed); }

std::uint32_t consoleRandom() { return static_cast<std::uint32_t>(engine()); }

void consoleExit(int status) {
    consoleFlush();
    throw benchExited{status};
}
