/*
 * Lays out text line by line for a layout's rows below the board. Both public functions return the
 * text unchanged when the layout has zero columns; otherwise eachLine splits it and appendLaidOut
 * indents each piece.
 */
#include "core/below_lines.h"

#include <algorithm>

namespace {

void appendLaidOut(std::string &to, std::string_view line, belowLayout below) {
    if (!line.empty()) {
        // Unsigned sizes, so a line as wide as the columns or wider must give 0 rather than wrap.
        // With 79 columns and margin 2, a 78-character line gets one blank.
        const std::size_t room = line.size() < below.columns ? below.columns - line.size() : 0;
        to.append(std::min(below.margin, room), ' ');
        to += line;
    }
}

template <class Line> std::string eachLine(std::string_view text, Line line) {
    std::string laidOut;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        line(laidOut, text.substr(start, end == std::string_view::npos ? end : end - start));
        // Text ending in a line end still yields a last, empty line, which gets no margin.
        if (end == std::string_view::npos) {
            return laidOut;
        }
        laidOut += '\n';
        start = end + 1;
    }
}

} // namespace

std::string belowLines(belowLayout below, std::string_view text) {
    if (below.columns == 0) {
        return std::string(text);
    }
    return eachLine(
        text, [below](std::string &to, std::string_view line) { appendLaidOut(to, line, below); });
}

std::string belowLinesFromFull(belowLayout below, std::string_view text) {
    if (below.columns == 0) {
        return std::string(text);
    }
    return eachLine(text, [below](std::string &to, std::string_view line) {
        const std::size_t first = line.find_first_not_of("\t ");
        appendLaidOut(to, first == std::string_view::npos ? std::string_view() : line.substr(first),
                      below);
    });
}
