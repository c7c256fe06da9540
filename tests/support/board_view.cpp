/*
 * Turns a captured screen back into chips, wager, hand and trailing text, so that tests can
 * compare what was shown. parseBoard takes the first 27 lines, finds the values by the labels in
 * the test-side texts, and joins the suit row and the rank row into cards written in card
 * notation. A screen that fails one of its checks comes back with valid still false.
 * capturedBoards applies this to the scripted console's screens.
 */
#include "board_view.h"

#include <utility>
#include <vector>

#include "card_notation.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

constexpr int boardLines = 27;
constexpr int suitRow = 20; // hand row 1: the suit at the top left
constexpr int rankRow = 21; // hand row 2: the rank

// A row's text before its %d mark: the label that the value follows.
std::string_view labelOf(std::string_view row) { return row.substr(0, row.find('%')); }

// The value between a label and the next tab, or nothing when the line has no such label.
bool valueAfter(const std::string &line, std::string_view label, std::string &value) {
    if (line.rfind(label, 0) != 0) {
        return false;
    }
    const std::size_t end = line.find('\t', label.size());
    // With no tab after the label, end is npos and the count is far larger than the line, so
    // substr stops at the line's end.
    value = line.substr(label.size(), end - label.size());
    return true;
}

// The five seven-byte cells of a hand row.
bool cellsOf(const std::string &line, std::vector<std::string> &cells) {
    const std::string_view prefix = labelOf(screenText::boardHandRow);
    if (line.rfind(prefix, 0) != 0) {
        return false;
    }
    std::size_t at = prefix.size();
    for (int j = 0; j < 5; ++j) {
        const std::size_t end = line.find("\t\t", at);
        if (end == std::string::npos) {
            return false;
        }
        cells.push_back(line.substr(at, end - at));
        at = end + 2;
    }
    // Two tabs close each cell, so after five cells just the bar may remain; a sixth cell or a
    // missing bar rejects the row.
    return line.substr(at) == "|";
}

} // namespace

boardView shownBoard(std::string chips, std::string wager, std::string hand, std::string below) {
    return {true, std::move(chips), std::move(wager), std::move(hand), std::move(below)};
}

void PrintTo(const boardView &view, std::ostream *os) {
    if (!view.valid) {
        *os << "(no whole board)";
        return;
    }
    *os << "{chips " << view.chips << ", wager " << view.wager << ", hand " << view.hand
        << ", below \"";
    for (const char c : view.below) {
        *os << (c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c));
    }
    *os << "\"}";
}

boardView parseBoard(std::string_view screen) {
    boardView view;
    std::size_t end = 0;
    for (int n = 0; n < boardLines; ++n) {
        end = screen.find('\n', end);
        if (end == std::string_view::npos) {
            return view;
        }
        // Steps past the newline: after 27 rounds end is the offset of the first byte below the
        // board.
        ++end;
    }
    const std::vector<std::string> lines = splitLines(screen.substr(0, end));
    std::vector<std::string> suitCells;
    std::vector<std::string> rankCells;
    // Values go into view as they are found, so a board rejected by a later check can still carry
    // chips or a wager.
    if (!valueAfter(lines[3], labelOf(screenText::boardChips), view.chips) ||
        !valueAfter(lines[5], labelOf(screenText::boardWager), view.wager) ||
        !cellsOf(lines[suitRow], suitCells) || !cellsOf(lines[rankRow], rankCells)) {
        return view;
    }
    for (int j = 0; j < 5; ++j) {
        const std::string &s = suitCells[static_cast<std::size_t>(j)];
        const std::string &r = rankCells[static_cast<std::size_t>(j)];
        // The fixed width also keeps the reads at index 1 and 2 inside both cells.
        if (s.size() != 7 || r.size() != 7) {
            return view;
        }
        playerCards c{s[1], r[1], s == screenText::cardBack ? 1 : 0};
        // A ten takes two characters, so r[1] alone would give '1'.
        if (r.substr(1, 2) == "10") {
            c.number = 'X';
        }
        if (j > 0) {
            view.hand += ' ';
        }
        view.hand += cardText(c);
    }
    view.below = std::string(screen.substr(end));
    view.valid = true;
    return view;
}

std::vector<boardView> capturedBoards() {
    std::vector<boardView> views;
    const std::vector<std::string> &screens = console().screens;
    for (std::size_t i = 1; i < screens.size(); ++i) {
        views.push_back(parseBoard(screens[i]));
    }
    return views;
}
