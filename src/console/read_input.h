// Formatted reads from a text stream: an integer and a white-space-delimited word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

enum class readStatus {
    ok,       // a value was read
    noNumber, // the input did not begin with an integer; the rest of its line was dropped
    end,      // the stream ended before anything but white space
};

// Skips white space (line ends included), then reads an optionally signed decimal integer
// into value, clamped to the 32-bit range. Characters after the number stay pending. When no
// integer begins there, value is left unchanged and the rest of that line is discarded.
readStatus readInteger(std::istream &in, std::int32_t &value);

// Skips white space, then consumes one word up to the next white space. Only its first
// `keep` characters are stored, so an endless line costs no memory.
readStatus readWord(std::istream &in, std::string &word, std::size_t keep);
