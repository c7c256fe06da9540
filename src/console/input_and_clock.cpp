// Standard input, the clock and the one-second pause, the same for every real platform. A
// test's or benchmark's console defines all three itself, so this file is then never linked.
#include <chrono>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>
#include <thread>

#include "console/backend.h"
#include "console/console.h"

namespace {

// Standard input as the prompts read it on a terminal: a line at a time, typed and edited at
// the prompt (screenReadPromptLine), handed to the same formatted reads as a stream's.
class promptInputBuffer : public std::streambuf {
  protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            if (!screenReadPromptLine(line)) {
                return traits_type::eof();
            }
            setg(line.data(), line.data(), line.data() + line.size());
        }
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string line;
};

} // namespace

std::istream &consoleInput() {
    if (!backendPromptReadsKeys()) {
        return std::cin;
    }
    static promptInputBuffer buffer;
    static std::istream prompts(&buffer);
    return prompts;
}

std::int64_t consoleTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void backendSleepSecond() { std::this_thread::sleep_for(std::chrono::seconds(1)); }
