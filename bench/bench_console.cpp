#include "bench_console.h"

#include <cstdlib>
#include <random>
#include <sstream>

#include "console/backend.h"
#include "console/console.h"
#include "core/state.h"
#include "screen_texts.h"
#include "terminal_protocol.h"

namespace {

std::istringstream input;
std::mt19937 engine;
std::size_t bytesWritten = 0;
int clears = 0;
bool shellClear = false;

} // namespace

void benchReset(const std::string &text) {
    resetState();
    screenReset();
    input.clear();
    input.str(text);
    bytesWritten = 0;
    clears = 0;
}

void benchUseShellClear(bool on) { shellClear = on; }

std::size_t benchBytesWritten() { return bytesWritten; }

int benchClears() { return clears; }

// The backend: UTF-8 screens, as a terminal in a UTF-8 locale gets them, counted and
// discarded; the window's size is not known (no size notice) and there is no keyboard.

screenCharset backendCharset() { return screenCharset::utf8; }

std::string backendBegin(std::string_view /*closeLine*/) { return {}; }

void backendSend(std::string_view bytes, bool newScreen) {
    if (newScreen) {
        ++clears;
        if (shellClear) {
            // Its output is not wanted here, only the cost of spawning the interpreter.
            [[maybe_unused]] const int status = std::system("clear >/dev/null 2>&1");
        } else {
            bytesWritten += terminalProtocol::clearScreen.size(); // what the terminal backend sends
        }
    }
    bytesWritten += bytes.size();
}

// Nothing here continues the game or changes the window's size: no wait wakes.
backendWake backendWaitForeground() { return backendWake::done; }

// Never called: no wait wakes.
void backendRedraw(std::string_view /*fromScratch*/, std::string_view /*typed*/) {}
void backendBlockRedraws() {}

void backendUnblockRedraws() {}

bool backendStartKeyWait() { return false; }

backendWake backendReadKey() { return backendWake::done; }

backendWake backendReadKeyOrChange() { return backendWake::done; }

void backendEndKeyWait() {}

consoleSize backendWindowSize() { return {}; }

bool backendWindowChanged() { return false; }

backendWake backendSleepSecond(bool /*goOn*/) { return backendWake::done; }

consoleKind backendKind() { return consoleKind::posixTerminal; }

bool backendWindowIsOwn() { return false; }

void backendFitWindow(consoleSize /*need*/) {}

void backendExit(int status, std::string_view /*keptScreen*/) { throw benchExited{status}; }

// Standard input, read through the screen layer's consoleInput.
std::istream &backendStreamInput() { return input; }

backendWake backendStreamWait() { return backendWake::done; }

// The clock and the random source, in place of the real platforms' ones.

std::int64_t consoleTime() { return 1'700'000'000; }

void consoleSeedRandom(std::uint32_t seed) { engine.seed(seed); }

std::uint32_t consoleRandom() { return static_cast<std::uint32_t>(engine()); }
