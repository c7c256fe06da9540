/*
 * Plain passes over screen text, each building a fresh result and leaving its input unchanged.
 */
#include "text_columns.h"

std::string expandTabs(std::string_view line) {
    std::string out;
    for (const char c : line) {
        if (c == '\t') {
            // The length so far is the column: after 3 bytes a tab adds 5 blanks, at column 8 a
            // full 8.
            out.append(8 - out.size() % 8, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty text gives no lines, but "a\n\nb" keeps its empty middle one.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string withMargin(std::string_view text, int margin) {
    std::string shifted;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && c != '\n') {
            // The margin must not be negative: the cast would make it a huge count.
            shifted.append(static_cast<std::size_t>(margin), ' ');
        }
        shifted += c;
        lineStart = c == '\n';
    }
    return shifted;
}
