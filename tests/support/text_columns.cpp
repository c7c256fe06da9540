/*
 * Both functions build new strings and leave the given text unchanged.
 */
#include "text_columns.h"

std::string expandTabs(std::string_view line) {
    std::string out;
    for (const char c : line) {
        if (c == '\t') {
            // At column 5 this adds 3 spaces; at column 8, already on a stop, it adds a full 8, so
            // a tab always moves.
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
