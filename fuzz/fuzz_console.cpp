#include "fuzz_console.h"

#include <istream>
#include <random>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console.h"
#include "run_check.h"

namespace {

// Serves the fuzz input in place and tells how far it has been read, without touching the
// stream's state the way tellg would.
class inputBuffer : public std::streambuf {
  public:
    void reset(const char *data, std::size_t size) {
        // The buffer is only ever read; streambuf's get area just wants non-const pointers.
        char *begin = const_cast<char *>(data);
        setg(begin, begin, begin + size);
    }
    std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// The engine starts with its default seed; the game seeds it at the start of every game,
// before any draw. NOLINTBEGIN(cert-msc32-c,cert-msc51-cpp)
struct consoleParts {
    inputBuffer buffer;
    std::istream input{&buffer};
    std::mt19937 engine;
    std::int64_t seconds = 0;
};
// NOLINTEND(cert-msc32-c,cert-msc51-cpp)

// Built on first use, so that nothing of it is constructed before main.
consoleParts &parts() {
    static consoleParts p;
    return p;
}

// FNV-1a, so that different inputs start at different clock values and deal different cards.
std::uint32_t hashOf(const std::uint8_t *data, std::size_t size) {
    std::uint32_t h = 2166136261U;
    for (std::size_t i = 0; i < size; ++i) {
        h = (h ^ data[i]) * 16777619U;
    }
    return h;
}

} // namespace

void startFuzzConsole(const std::uint8_t *data, std::size_t size) {
    static const char none = 0;
    const char *bytes = size == 0 ? &none : reinterpret_cast<const char *>(data);
    parts().buffer.reset(bytes, size);
    parts().input.clear();
    parts().seconds = 1'700'000'000 + hashOf(data, size) % 100'000'000;
    screenReset();
    checkStart(std::string_view(bytes, size));
}

std::size_t fuzzInputConsumed() { return parts().buffer.consumed(); }

// The backend: the window's size is never known here, so the size notice never shows; every
// key wait gets its key at once.

screenCharset backendCharset() { return screenCharset::cp437; }

std::string backendBegin(std::string_view /*closeLine*/) {
    checkBegin();
    return {};
}

void backendSend(std::string_view bytes, bool newScreen) { checkSend(bytes, newScreen); }

// Nothing here continues the game or changes the window's size: no wait wakes.
backendWake backendWaitForeground() { return backendWake::done; }

// Never called: no wait wakes.
void backendRedraw(std::string_view /*fromScratch*/, std::string_view /*typed*/) {}
void backendBlockRedraws() {}

void backendUnblockRedraws() {}

bool backendStartKeyWait() { return true; }

backendWake backendReadKey() {
    checkWaitKey();
    return backendWake::done;
}

backendWake backendReadKeyOrChange() {
    checkNoticeWait();
    return backendWake::done;
}

void backendEndKeyWait() {}

consoleSize backendWindowSize() {
    checkWindowSize();
    return {};
}

bool backendWindowChanged() { return false; }

backendWake backendSleepSecond(bool /*goOn*/) {
    checkSleep();
    return backendWake::done;
}

// A terminal of the player's: never fitted, no wait at the end.
consoleKind backendKind() { return consoleKind::posixTerminal; }

bool backendWindowIsOwn() { return false; }

void backendFitWindow(consoleSize /*need*/) {}

void backendExit(int status, std::string_view keptScreen) {
    if (!keptScreen.empty()) {
        checkKeepScreen();
    }
    checkExit(status);
    throw fuzzExit{status};
}

// Standard input, read through the screen layer's consoleInput.
std::istream &backendStreamInput() {
    checkInput();
    return parts().input;
}

backendWake backendStreamWait() { return backendWake::done; }

// The clock and the random source, in place of the real platforms' ones.

std::int64_t consoleTime() {
    checkTime(parts().seconds);
    return parts().seconds++;
}

void consoleSeedRandom(std::uint32_t seed) {
    checkSeed(seed);
    parts().engine.seed(seed);
}

std::uint32_t consoleRandom() {
    checkRandom();
    return static_cast<std::uint32_t>(parts().engine());
}
