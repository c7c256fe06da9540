#include "console/read_input.h"

#include <limits>

namespace {

bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Returns false when the stream ends before a non-space character.
bool skipSpace(std::istream &in) {
    for (;;) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof()) {
            return false;
        }
        if (!isSpace(c)) {
            return true;
        }
        in.get();
    }
}

void dropLine(std::istream &in) {
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

} // namespace

readStatus readInteger(std::istream &in, std::int32_t &value) {
    if (!skipSpace(in)) {
        return readStatus::end;
    }
    bool negative = false;
    if (in.peek() == '-' || in.peek() == '+') {
        negative = in.get() == '-';
    }
    if (!isDigit(in.peek())) {
        dropLine(in);
        return readStatus::noNumber;
    }
    // Accumulate the magnitude in 64 bits and stop growing past the 32-bit range, so that
    // any run of digits ends at the nearest 32-bit value.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (isDigit(in.peek())) {
        magnitude = magnitude * 10 + (in.get() - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    in.clear(); // a number that ends the stream leaves eofbit set; the next read sees the end
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
    } else {
        value = static_cast<std::int32_t>(signedValue);
    }
    return readStatus::ok;
}

readStatus readWord(std::istream &in, std::string &word, std::size_t keep) {
    word.clear();
    if (!skipSpace(in)) {
        return readStatus::end;
    }
    for (int c = in.peek(); c != std::char_traits<char>::eof() && !isSpace(c); c = in.peek()) {
        in.get();
        if (word.size() < keep) {
            word.push_back(static_cast<char>(c));
        }
    }
    in.clear();
    return readStatus::ok;
}
