#include "console/prompt_line.h"

namespace {

constexpr unsigned char backspace = 0x08;
constexpr unsigned char deleteKey = 0x7f;
constexpr unsigned char killLine = 0x15;  // Ctrl-U
constexpr unsigned char eraseWord = 0x17; // Ctrl-W
constexpr unsigned char escape = 0x1b;

enum { noEscape = 0, afterEscape, inSequence, lastByte };

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

bool blank(char c) { return c == ' '; }

// Takes the last character (all bytes of a UTF-8 one) off the line, echoing its erasure.
void takeBack(promptLine &line, std::string &echo) {
    while (!line.typed.empty() && continuationByte(static_cast<unsigned char>(line.typed.back()))) {
        line.typed.pop_back();
    }
    if (!line.typed.empty()) {
        line.typed.pop_back();
        echo += "\b \b";
    }
}

std::size_t columnsOf(const std::string &text) {
    std::size_t columns = 0;
    for (const char c : text) {
        if (!continuationByte(static_cast<unsigned char>(c))) {
            ++columns;
        }
    }
    return columns;
}

// Escape sequences: ESC [ parameters final byte, ESC O one byte, ESC and one byte (Alt).
bool inEscape(promptLine &line, unsigned char byte) {
    switch (line.escapeState) {
    case afterEscape:
        line.escapeState = byte == '[' ? inSequence : byte == 'O' ? lastByte : noEscape;
        return true;
    case inSequence:
        if (byte >= 0x40 && byte <= 0x7e) {
            line.escapeState = noEscape;
        }
        return true;
    case lastByte:
        line.escapeState = noEscape;
        return true;
    default:
        if (byte == escape) {
            line.escapeState = afterEscape;
            return true;
        }
        return false;
    }
}

} // namespace

promptKeyEffect promptKey(promptLine &line, unsigned char byte, char endOfInput,
                          std::string &echo) {
    echo.clear();
    if (inEscape(line, byte)) {
        return promptKeyEffect::none;
    }
    if (byte == '\n' || byte == '\r') {
        return promptKeyEffect::entered;
    }
    if (byte == static_cast<unsigned char>(endOfInput)) {
        return line.typed.empty() ? promptKeyEffect::ended : promptKeyEffect::none;
    }
    if (byte == backspace || byte == deleteKey) {
        takeBack(line, echo);
    } else if (byte == killLine) {
        while (!line.typed.empty()) {
            takeBack(line, echo);
        }
    } else if (byte == eraseWord) {
        while (!line.typed.empty() && blank(line.typed.back())) {
            takeBack(line, echo);
        }
        while (!line.typed.empty() && !blank(line.typed.back())) {
            takeBack(line, echo);
        }
    } else if (byte == '\t' || byte >= 0x20) {
        const char c = byte == '\t' ? ' ' : static_cast<char>(byte);
        // A character starts a column; its continuation bytes follow it wherever it went.
        if (!continuationByte(byte)) {
            line.dropping = columnsOf(line.typed) >= line.room;
        }
        if (line.dropping || (line.typed.empty() && continuationByte(byte))) {
            return promptKeyEffect::none;
        }
        line.typed += c;
        echo += c;
    }
    return echo.empty() ? promptKeyEffect::none : promptKeyEffect::changed;
}

std::size_t lineColumns(const std::string &text) {
    const std::size_t start = text.rfind('\n');
    std::size_t columns = 0;
    for (std::size_t i = start == std::string::npos ? 0 : start + 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            columns = (columns / 8 + 1) * 8;
        } else if (c == '\r') {
            columns = 0;
        } else if (!continuationByte(c)) {
            ++columns;
        }
    }
    return columns;
}
