/*
 * Edits the line typed at a prompt one byte at a time and works out the bytes that update the
 * screen, leaving the sending to the caller. promptKey changes the caller's promptLine and fills
 * echo, and its result says whether to show that echo, take the line or end the input. The width
 * counted for a byte has to match what promptShown prints for it, since both the room check and
 * the erasing rely on it.
 */
#include "console/prompt_line.h"

namespace {

constexpr unsigned char backspace = 0x08;
constexpr unsigned char deleteKey = 0x7f;
constexpr unsigned char killLine = 0x15;  // Ctrl-U
constexpr unsigned char eraseWord = 0x17; // Ctrl-W
bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

bool blank(char c) { return c == ' '; }

// A control byte shows as a caret and a letter ("^@", "^["), as a terminal's own echo shows it.
bool control(unsigned char c) { return c < 0x20 || c == deleteKey; }

std::size_t widthOf(unsigned char c) { return continuationByte(c) ? 0 : control(c) ? 2 : 1; }

// Takes the last character (all bytes of a UTF-8 one) off the line, echoing its erasure.
void takeBack(promptLine &line, std::string &echo) {
    // Continuation bytes sit after their lead byte, so they go first; the lead byte left at the
    // end then gives the width to erase.
    while (!line.typed.empty() && continuationByte(static_cast<unsigned char>(line.typed.back()))) {
        line.typed.pop_back();
    }
    if (!line.typed.empty()) {
        const std::size_t width = widthOf(static_cast<unsigned char>(line.typed.back()));
        line.typed.pop_back();
        echo += width == 2 ? "\b\b  \b\b" : "\b \b";
    }
}

std::size_t columnsOf(const std::string &text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += widthOf(static_cast<unsigned char>(c));
    }
    return columns;
}

} // namespace

promptKeyEffect promptKey(promptLine &line, unsigned char byte, char endOfInput,
                          std::string &echo) {
    echo.clear();
    const bool endKey = byte == static_cast<unsigned char>(endOfInput);
    if (byte == '\n' || byte == '\r') {
        const bool end = line.endWithEnter && line.typed.size() == 1 && line.typed[0] == endOfInput;
        return end ? promptKeyEffect::ended : promptKeyEffect::entered;
    }
    if (endKey && !line.typed.empty()) {
        return promptKeyEffect::none;
    }
    // With endWithEnter the key on an empty line passes this test and joins the line, where Enter
    // finds it as the only byte.
    if (endKey && !line.endWithEnter) {
        return promptKeyEffect::ended;
    }
    if (byte == backspace || byte == deleteKey) {
        takeBack(line, echo);
    } else if (byte == killLine) {
        while (!line.typed.empty()) {
            takeBack(line, echo);
        }
    } else if (byte == eraseWord) {
        // "ab cd" followed by two blanks becomes "ab ": the blank before the erased word stays.
        while (!line.typed.empty() && blank(line.typed.back())) {
            takeBack(line, echo);
        }
        while (!line.typed.empty() && !blank(line.typed.back())) {
            takeBack(line, echo);
        }
    } else {
        // Every other byte joins the line as typed, for the same reads as a terminal's line
        // would get; a tab as the blank it reads as.
        const char c = byte == '\t' ? ' ' : static_cast<char>(byte);
        // A continuation byte shares the fate of its lead byte, so no character is cut in half.
        // With room 5 and four columns typed, a letter fits (4 + 1) but Ctrl-A does not (4 + 2).
        if (!continuationByte(byte)) {
            line.dropping = columnsOf(line.typed) + widthOf(byte) > line.room;
        }
        if (line.dropping) {
            return promptKeyEffect::none;
        }
        line.typed += c;
        echo += promptShown(std::string_view(&c, 1));
    }
    // Erasing on an empty line leaves echo empty and so counts as no change.
    return echo.empty() ? promptKeyEffect::none : promptKeyEffect::changed;
}

std::string promptShown(std::string_view typed) {
    std::string shown;
    for (const char c : typed) {
        if (control(static_cast<unsigned char>(c))) {
            shown += '^';
            shown += static_cast<char>(static_cast<unsigned char>(c) ^ 0x40); // DEL shows as ^?
        } else {
            shown += c;
        }
    }
    return shown;
}

std::size_t lineColumns(const std::string &text) {
    const std::size_t start = text.rfind('\n');
    std::size_t columns = 0;
    for (std::size_t i = start == std::string::npos ? 0 : start + 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            // Moves on to the next tab stop: column 2 goes to 8, column 8 to 16.
            columns = (columns / 8 + 1) * 8;
        } else if (c == '\r') {
            columns = 0;
        } else if (!continuationByte(c)) {
            ++columns;
        }
    }
    return columns;
}
