/*
 * Builds the exact text of the game board for a balance, a wager and a hand, and separately tests
 * whether some text has the layout of the title screen. expectedBoard joins fixed rows, filled
 * templates and card cells drawn one row at a time, with single code page 437 bytes for the card
 * borders. The title check compares no wording: it splits the text into lines and measures each
 * with its tabs expanded. Apart from fixed strings built on first use, no state is kept between
 * calls.
 */
#include "board_model.h"

#include <initializer_list>
#include <vector>

namespace {

// Replaces each %d or %c of format, in order, with the next of args.
std::string fill(std::string_view format, std::initializer_list<std::string> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == 'd' || format[i + 1] == 'c')) {
            // The caller passes at least one string per placeholder, since next is not compared
            // with the end of args. A % before any other character, or at the very end, is copied
            // as it is.
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

// Two tabs put the left bar at column 16 and the twelve after it put the right bar at column 112,
// where the 95 underscores of rule() also end.
constexpr std::string_view blankRow = "\t\t|\t\t\t\t\t\t\t\t\t\t\t\t|\n";

std::string rule() { return "\t\t|" + std::string(95, '_') + "|\n"; }

const char *const payRows[8] = {
    "\t\t|\tROYAL FLUSH........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\tSTRAIGHT FLUSH........ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\t4 OF A KIND........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\tFULL HOUSE............ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\tFLUSH................. |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\tSTRAIGHT.............. |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\t3 OF A KIND........... |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
    "\t\t|\t2 PAIR................ |  %d\t|  %d\t|  %d\t|  %d\t|  %d\t  |\t\t\t|\n",
};
// Payout per chip wagered, in the same order as payRows, because one index reads both.
constexpr int payTable[8] = {250, 50, 25, 9, 6, 4, 3, 2};

std::string cell(int row, const playerCards &c) {
    const std::string bar = byte(186);
    if (row == 0) {
        return byte(201) + std::string(5, static_cast<char>(205)) + byte(187);
    }
    if (row == 5) {
        return byte(200) + std::string(5, static_cast<char>(205)) + byte(188);
    }
    // Tested after the borders and before the face, so a hidden card keeps its frame and shows
    // neither rank nor suit.
    if (c.hide == 1) {
        return bar + std::string(5, static_cast<char>(176)) + bar;
    }
    const std::string suit(1, c.suit);
    const std::string rank(1, c.number);
    switch (row) {
    case 1:
        return fill("%c%c    %c", {bar, suit, bar});
    case 2:
        // The two characters of "10" take one space fewer, so every cell stays 7 bytes wide.
        return c.number == 'X' ? fill("%c10   %c", {bar, bar})
                               : fill("%c%c    %c", {bar, rank, bar});
    case 3:
        return c.number == 'X' ? fill("%c   10%c", {bar, bar})
                               : fill("%c    %c%c", {bar, rank, bar});
    default:
        return fill("%c    %c%c", {bar, suit, bar});
    }
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        // The views point into text, which has to outlive them.
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start != text.size()) {
        lines.push_back(text.substr(start)); // an unterminated last line
    }
    return lines;
}

// The column after the line once its tabs are expanded to stops every 8 columns.
std::size_t widthOf(std::string_view line) {
    std::size_t column = 0;
    for (const char c : line) {
        // A tab always moves on: column 3 goes to 8, and column 8 goes to 16.
        column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
    }
    return column;
}

} // namespace

std::string expectedBoard(std::int64_t chips, std::int64_t wager,
                          const playerCards (&hand)[handSize]) {
    // Lines 1 to 3 and 7 to 19 never change; they are built once.
    static const std::string top = "\t\t" + std::string(97, '_') + "\n" + std::string(blankRow) +
                                   "\t\t|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|\n";
    static const std::string middle = [] {
        std::string out;
        for (int k = 0; k < 8; ++k) {
            const int p = payTable[k];
            // The columns are wagers of 1 to 5 chips, so the first row reads 250, 500, 750, 1000,
            // 1250.
            out +=
                fill(payRows[k], {std::to_string(p), std::to_string(2 * p), std::to_string(3 * p),
                                  std::to_string(4 * p), std::to_string(5 * p)});
        }
        out += blankRow;
        out += blankRow;
        out += rule();
        out += blankRow;
        out += blankRow;
        return out;
    }();
    std::string out;
    out.reserve(2048);
    out += top;
    out += fill("\t\t|\tYour Chips :  %d\t\t\t\t\t\t\t\t\t|\n", {std::to_string(chips)});
    out += blankRow;
    out += fill("\t\t|\tWager: %d\t\t\t\t\t\t\t\t\t\t|\n", {std::to_string(wager)});
    out += middle;
    for (int row = 0; row <= 6; ++row) {
        out += "\t\t|\t\t";
        for (int j = 0; j < handSize; ++j) {
            // Row 6 holds the position numbers. A 7-column cell and the 4-column number both reach
            // the same stop after two tabs, so each card takes 16 columns.
            out += row == 6 ? fill("   %d", {std::to_string(j + 1)}) : cell(row, hand[j]);
            out += "\t\t";
        }
        out += "|\n";
    }
    out += rule();
    return out;
}

bool isTitleScreen(std::string_view text) {
    if (text.empty() || text.back() != '\n') {
        return false;
    }
    for (const char c : text) {
        // Bytes above 127 fail whether char is signed or not: they are either negative or greater
        // than '~'.
        if (c != '\t' && c != '\n' && (c < ' ' || c > '~')) {
            return false;
        }
    }
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.size() != 14 || lines.front() != "\t\t" + std::string(91, '_') ||
        lines.back() != "\t\t|" + std::string(90, '_') + "|") {
        return false;
    }
    // Starts at 1 because the top line has no bars and is 107 columns wide, not 108.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The prefix test comes first, so back() is never reached on an empty line.
        if (lines[i].substr(0, 3) != "\t\t|" || lines[i].back() != '|' ||
            widthOf(lines[i]) != 108) {
            return false;
        }
    }
    return true;
}
