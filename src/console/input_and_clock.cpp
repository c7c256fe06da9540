// Standard input and the clock, the same for every real platform (each backend waits its
// pauses and reads a stream input itself). A test's or benchmark's console defines both
// itself, so this file is then never linked.
#include <ctime>
#include <istream>
#include <streambuf>
#include <string>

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
        return backendStreamInput();
    }
    static promptInputBuffer buffer;
    static std::istream prompts(&buffer);
    return prompts;
}

std::int64_t consoleTime() { return static_cast<std::int64_t>(std::time(nullptr)); }
