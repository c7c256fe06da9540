#include <string_view>

#include "core/board_text.h"
#include "core/state.h"

namespace {

// The board as it appears, one row per line. Every row starts with two tabs (the frame's left
// bar is at column 16) and ends with a newline; the tabs inside a row are part of the picture.
// Each '@' is filled in from the game state, left to right: the chips, the wager, 1 to 5 times
// the row's pay-table entry, and in the hand rows the cell of each card.
// clang-format off
constexpr std::string_view boardRows[] = {
    "_________________________________________________________________________________________________",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|",
    "|\tYour Chips :  @\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\tWager: @\t\t\t\t\t\t\t\t\t\t|",
    "|\tROYAL FLUSH........... |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\tSTRAIGHT FLUSH........ |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\t4 OF A KIND........... |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\tFULL HOUSE............ |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\tFLUSH................. |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\tSTRAIGHT.............. |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\t3 OF A KIND........... |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\t2 PAIR................ |  @\t|  @\t|  @\t|  @\t|  @\t  |\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|_______________________________________________________________________________________________|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // top edges
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // suits
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // ranks
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // ranks
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // suits
    "|\t\t@\t\t@\t\t@\t\t@\t\t@\t\t|", // bottom edges
    "|\t\t   1\t\t   2\t\t   3\t\t   4\t\t   5\t\t|",
    "|_______________________________________________________________________________________________|",
};
// clang-format on
constexpr int chipsRow = 3;
constexpr int wagerRow = 5;
constexpr int firstPayRow = 6; // the row of paymatrix[0]; paymatrix[k] is on row 6 + k
constexpr int payRows = 8;
constexpr int firstHandRow = 19;

// Code page 437 frame and shade bytes.
constexpr char lightShade = static_cast<char>(176);
constexpr char doubleVertical = static_cast<char>(186);
constexpr char cornerDownLeft = static_cast<char>(187);
constexpr char cornerUpLeft = static_cast<char>(188);
constexpr char cornerUpRight = static_cast<char>(200);
constexpr char cornerDownRight = static_cast<char>(201);
constexpr char doubleHorizontal = static_cast<char>(205);

// The seven-character cell of hand row r (0 to 5) for card c.
void appendCell(std::string &out, int r, const playerCards &c) {
    if (r == 0) {
        out += cornerDownRight;
        out.append(5, doubleHorizontal);
        out += cornerDownLeft;
        return;
    }
    if (r == 5) {
        out += cornerUpRight;
        out.append(5, doubleHorizontal);
        out += cornerUpLeft;
        return;
    }
    out += doubleVertical;
    if (c.hide == 1) {
        out.append(5, lightShade);
    } else if (r == 1) {
        out += c.suit;
        out += "    ";
    } else if (r == 4) {
        out += "    ";
        out += c.suit;
    } else if (c.number == 'X') {
        // A ten takes two columns, so its row loses one space to keep the cell seven wide.
        out += r == 2 ? "10   " : "   10";
    } else if (r == 2) {
        out += c.number;
        out += "    ";
    } else {
        out += "    ";
        out += c.number;
    }
    out += doubleVertical;
}

// The value of the slot-th '@' (from 0) of board row `row`.
void appendValue(std::string &out, int row, int slot) {
    if (row == chipsRow) {
        out += std::to_string(chips);
    } else if (row == wagerRow) {
        out += std::to_string(wager);
    } else if (row >= firstPayRow && row < firstPayRow + payRows) {
        out += std::to_string(paymatrix[row - firstPayRow] * (slot + 1));
    } else {
        appendCell(out, row - firstHandRow, card[slot]);
    }
}

} // namespace

std::string boardText() {
    std::string out;
    out.reserve(2048);
    int row = 0;
    for (const std::string_view text : boardRows) {
        out += "\t\t";
        int slot = 0;
        for (const char c : text) {
            if (c == '@') {
                appendValue(out, row, slot++);
            } else {
                out += c;
            }
        }
        out += '\n';
        ++row;
    }
    return out;
}
