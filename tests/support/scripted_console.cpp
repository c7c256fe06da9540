#include "scripted_console.h"

#include <algorithm>
#include <istream>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "core/state.h"

namespace {
scriptedConsole current;

// Standard input handed out one line at a time, as a terminal in canonical mode hands it to a
// read; each line taken (and the end) is a read event, and with echoInput each line joins the
// screen sent so far when the game first reads from it.
class lineInput : public std::streambuf {
  public:
    void reset(std::string text) {
        all = std::move(text);
        next = 0;
        setg(nullptr, nullptr, nullptr);
    }
    // What the game has not read yet.
    std::string rest() const { return std::string(gptr(), egptr()) + all.substr(next); }
    // The next byte, typed at a prompt read key by key; -1 at the end.
    int nextByte() { return next < all.size() ? static_cast<unsigned char>(all[next++]) : -1; }

  protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            current.events.push_back(consoleEvent::read);
            if (next >= all.size()) {
                return traits_type::eof();
            }
            const std::size_t lineEnd = all.find('\n', next);
            const std::size_t end = lineEnd == std::string::npos ? all.size() : lineEnd + 1;
            char *const line = all.data() + next;
            setg(line, line, all.data() + end);
            if (current.echoInput) {
                const bool lineEnd = end > next && all[end - 1] == '\n';
                current.screens.back().append(line, end - next -
                                                        (lineEnd && !current.echoLineEnd ? 1 : 0));
            }
            next = end;
        }
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string all;
    std::size_t next = 0;
};

lineInput typed;
std::istream inputStream(&typed);
std::mt19937 engine;
std::size_t nextRandom = 0;
std::size_t nextWindowSize = 0;
std::size_t nextNoticeWait = 0;

// The next scripted wake, taken off the list; done once they are used up.
backendWake takeWake() {
    std::vector<backendWake> &wakes = current.wakes;
    if (wakes.empty()) {
        return backendWake::done;
    }
    const backendWake wake = wakes.front();
    wakes.erase(wakes.begin());
    return wake;
}

// A game that loops for ever (re-prompting, redrawing or redealing without end) fails the
// test instead of hanging it.
constexpr std::size_t screenLimit = 100'000;
constexpr int randomLimit = 10'000'000;
} // namespace

void resetConsole(const std::string &input, std::vector<std::uint32_t> randoms) {
    resetState();
    screenReset();
    current = scriptedConsole{};
    current.randoms = std::move(randoms);
    current.screens.emplace_back();
    inputStream.clear();
    typed.reset(input);
    engine.seed(std::mt19937::default_seed);
    nextRandom = 0;
    nextWindowSize = 0;
    nextNoticeWait = 0;
}

scriptedConsole &console() {
    consoleFlush();
    return current;
}

std::string allOutput() {
    std::string out;
    for (const std::string &s : current.screens) {
        out += s;
    }
    return out;
}

std::string pendingInput() {
    inputStream.clear();
    return typed.rest();
}

std::optional<int> exitStatusOf(void (*step)()) {
    try {
        step();
    } catch (const consoleExited &e) {
        return e.status;
    }
    return std::nullopt;
}

// The backend: no terminal to take, text as code page 437, a screen begun at each clear.

screenCharset backendCharset() { return screenCharset::cp437; }

std::string backendBegin(std::string_view /*closeLine*/) {
    current.events.push_back(consoleEvent::begin);
    return {};
}

void backendSend(std::string_view bytes, bool newScreen) {
    if (newScreen) {
        current.events.push_back(consoleEvent::clear);
        if (current.screens.size() > screenLimit) {
            throw std::runtime_error("the game keeps redrawing: endless loop");
        }
        current.screens.emplace_back();
    } else {
        current.events.push_back(consoleEvent::flush);
    }
    current.screens.back() += bytes;
}

// Nothing runs in the background here: only the scripted wakes.
backendWake backendWaitForeground() { return takeWake(); }

// A redraw shows the screen again from scratch: a screen of its own.
void backendRedraw(std::string_view fromScratch, std::string_view typed) {
    current.events.push_back(consoleEvent::redraw);
    current.screens.emplace_back(fromScratch);
    current.screens.back() += typed;
}
void backendBlockRedraws() {}

void backendUnblockRedraws() {}

// Every key wait gets its key at once.
bool backendStartKeyWait() { return true; }

backendWake backendReadKey() {
    const backendWake wake = takeWake();
    if (wake == backendWake::done) {
        current.events.push_back(consoleEvent::keyWait);
        ++current.keyWaits;
    }
    return wake;
}

backendWake backendReadKeyOrChange() {
    const backendWake wake = takeWake();
    if (wake != backendWake::done) {
        return wake;
    }
    current.events.push_back(consoleEvent::keyOrResizeWait);
    if (current.events.size() > screenLimit) {
        throw std::runtime_error("the size notice keeps waiting: endless loop");
    }
    const std::vector<bool> &keys = current.noticeWaitKeys;
    const bool key = nextNoticeWait >= keys.size() || keys[nextNoticeWait++];
    return key ? backendWake::done : backendWake::newSize;
}

void backendEndKeyWait() {}

consoleSize backendWindowSize() {
    const std::vector<consoleSize> &sizes = current.windowSizes;
    const std::size_t at = nextWindowSize++;
    if (sizes.empty()) {
        return {};
    }
    return sizes[std::min(at, sizes.size() - 1)];
}

// Changed when the next query would tell another size than the last one did.
bool backendWindowChanged() {
    const std::vector<consoleSize> &sizes = current.windowSizes;
    if (nextWindowSize == 0 || nextWindowSize >= sizes.size()) {
        return false;
    }
    const consoleSize last = sizes[nextWindowSize - 1];
    const consoleSize next = sizes[nextWindowSize];
    return last.columns != next.columns || last.rows != next.rows;
}

// One sleep event for each pause, once its wakes are over.
backendWake backendSleepSecond(bool goOn) {
    current.pauseGoesOn.push_back(goOn);
    const backendWake wake = takeWake();
    if (wake == backendWake::done) {
        current.events.push_back(consoleEvent::sleep);
        ++current.sleeps;
    }
    return wake;
}

consoleKind backendKind() { return current.kind; }

bool backendWindowIsOwn() { return current.ownWindow; }

void backendFitWindow(consoleSize need) {
    current.events.push_back(consoleEvent::fitWindow);
    current.fittedTo.push_back(need);
}

void backendExit(int status, std::string_view keptScreen) {
    if (!keptScreen.empty()) {
        current.events.push_back(consoleEvent::keepScreen);
        current.keptScreen = keptScreen;
    }
    current.events.push_back(consoleEvent::exit);
    throw consoleExited{status};
}

// Standard input, read through the screen layer's consoleInput.
std::istream &backendStreamInput() { return inputStream; }

backendWake backendStreamWait() { return takeWake(); }

// The prompts, key by key where the test asks for it.
bool backendPromptReadsKeys() { return current.promptKeys; }
void backendStartPrompt() {}
void backendEndPrompt() {}
backendWake backendPromptByte(int &byte) {
    const backendWake wake = takeWake();
    if (wake == backendWake::done) {
        byte = typed.nextByte();
    }
    return wake;
}
char backendEndOfInputKey() { return '\x04'; }
bool backendEndOfInputNeedsEnter() { return false; }

// The clock and the random source, in place of the real consoles' shared ones.

std::int64_t consoleTime() { return current.clock; }

void consoleSeedRandom(std::uint32_t seed) {
    current.seeds.push_back(seed);
    engine.seed(seed);
}

std::uint32_t consoleRandom() {
    if (++current.randomDraws > randomLimit) {
        throw std::runtime_error("the dealer keeps drawing: endless loop");
    }
    if (nextRandom < current.randoms.size()) {
        return current.randoms[nextRandom++];
    }
    return static_cast<std::uint32_t>(engine());
}
