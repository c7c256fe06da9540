#include "scripted_console.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "console/console.h"
#include "game/state.h"

namespace {
scriptedConsole current;
std::istringstream inputStream;
std::mt19937 engine;
std::size_t nextRandom = 0;
std::size_t nextNoticeWait = 0;

// A game that loops for ever (re-prompting, redrawing or redealing without end) fails the
// test instead of hanging it.
constexpr std::size_t screenLimit = 100'000;
constexpr int randomLimit = 10'000'000;
} // namespace

void resetConsole(const std::string &input, std::vector<std::uint32_t> randoms) {
    resetState();
    current = scriptedConsole{};
    current.randoms = std::move(randoms);
    current.screens.emplace_back();
    inputStream.clear();
    inputStream.str(input);
    engine.seed(std::mt19937::default_seed);
    nextRandom = 0;
    nextNoticeWait = 0;
}

scriptedConsole &console() { return current; }

std::string allOutput() {
    std::string out;
    for (const std::string &s : current.screens) {
        out += s;
    }
    return out;
}

std::string pendingInput() {
    std::string rest{std::istreambuf_iterator<char>(inputStream), std::istreambuf_iterator<char>()};
    inputStream.clear();
    inputStream.str(rest);
    return rest;
}

std::optional<int> exitStatusOf(void (*step)()) {
    try {
        step();
    } catch (const consoleExited &e) {
        return e.status;
    }
    return std::nullopt;
}

void consoleBegin() { current.events.push_back(consoleEvent::begin); }

void consoleWrite(std::string_view text) { current.screens.back() += text; }

void consoleFlush() { current.events.push_back(consoleEvent::flush); }

void consoleClear() {
    current.events.push_back(consoleEvent::clear);
    if (current.screens.size() > screenLimit) {
        throw std::runtime_error("the game keeps redrawing: endless loop");
    }
    current.screens.emplace_back();
}

void consoleWaitKey() {
    current.events.push_back(consoleEvent::keyWait);
    ++current.keyWaits;
}

consoleSize consoleWindowSize() {
    const std::vector<consoleSize> &sizes = current.windowSizes;
    const std::size_t at = static_cast<std::size_t>(current.sizeQueries++);
    if (sizes.empty()) {
        return {};
    }
    return sizes[std::min(at, sizes.size() - 1)];
}

bool consoleWaitKeyOrResize() {
    current.events.push_back(consoleEvent::keyOrResizeWait);
    if (current.events.size() > screenLimit) {
        throw std::runtime_error("the size notice keeps waiting: endless loop");
    }
    const std::vector<bool> &keys = current.noticeWaitKeys;
    return nextNoticeWait >= keys.size() || keys[nextNoticeWait++];
}

std::istream &consoleInput() { return inputStream; }

std::int64_t consoleTime() { return current.clock; }

void consoleSleepSecond() {
    current.events.push_back(consoleEvent::sleep);
    ++current.sleeps;
}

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

void consoleKeepScreen() { current.events.push_back(consoleEvent::keepScreen); }

void consoleExit(int status) {
    current.events.push_back(consoleEvent::exit);
    throw consoleExited{status};
}
