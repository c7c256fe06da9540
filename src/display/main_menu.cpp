#include "display/main_menu.h"

#include "console/console.h"
#include "game/state.h"

namespace {

// Code page 437 frame and shade bytes.
constexpr char lightShade = static_cast<char>(176);
constexpr char doubleVertical = static_cast<char>(186);
constexpr char cornerDownLeft = static_cast<char>(187);
constexpr char cornerUpLeft = static_cast<char>(188);
constexpr char cornerUpRight = static_cast<char>(200);
constexpr char cornerDownRight = static_cast<char>(201);
constexpr char doubleHorizontal = static_cast<char>(205);

const char *const blankRow = "\t\t|\t\t\t\t\t\t\t\t\t\t\t\t|\n";

const char *const payRowNames[8] = {
    "ROYAL FLUSH........... ", "STRAIGHT FLUSH........ ", "4 OF A KIND........... ",
    "FULL HOUSE............ ", "FLUSH................. ", "STRAIGHT.............. ",
    "3 OF A KIND........... ", "2 PAIR................ ",
};

void appendPayRow(std::string &out, int k) {
    out += "\t\t|\t";
    out += payRowNames[k];
    for (int times = 1; times <= 5; ++times) {
        out += "|  " + std::to_string(paymatrix[k] * times) + "\t";
    }
    out += "  |\t\t\t|\n";
}

// One seven-character cell of hand row r for card c.
void appendCell(std::string &out, int r, const playerCards &c) {
    const std::string edge(5, doubleHorizontal);
    if (r == 0) {
        out += cornerDownRight + edge + cornerDownLeft;
    } else if (r == 5) {
        out += cornerUpRight + edge + cornerUpLeft;
    } else if (c.hide == 1) {
        out += doubleVertical + std::string(5, lightShade) + doubleVertical;
    } else if (r == 1) {
        out += std::string{doubleVertical, c.suit} + "    " + doubleVertical;
    } else if (r == 4) {
        out += std::string(1, doubleVertical) + "    " + c.suit + doubleVertical;
    } else if (c.number == 'X') {
        // A ten takes two columns, so its row loses one space to keep the cell seven wide.
        out += (r == 2) ? std::string(1, doubleVertical) + "10   " + doubleVertical
                        : std::string(1, doubleVertical) + "   10" + doubleVertical;
    } else if (r == 2) {
        out += std::string{doubleVertical, c.number} + "    " + doubleVertical;
    } else {
        out += std::string(1, doubleVertical) + "    " + c.number + doubleVertical;
    }
}

void appendHand(std::string &out) {
    for (int r = 0; r <= 6; ++r) {
        out += "\t\t|\t\t";
        for (int j = 0; j < handSize; ++j) {
            if (r == 6) {
                out += "   " + std::to_string(j + 1);
            } else {
                appendCell(out, r, card[j]);
            }
            out += "\t\t";
        }
        out += "|\n";
    }
}

} // namespace

std::string boardText() {
    const std::string rule = "\t\t|" + std::string(95, '_') + "|\n";
    std::string out;
    out.reserve(2048);
    out += "\t\t" + std::string(97, '_') + "\n";
    out += blankRow;
    out += "\t\t|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|\n";
    out += "\t\t|\tYour Chips :  " + std::to_string(chips) + "\t\t\t\t\t\t\t\t\t|\n";
    out += blankRow;
    out += "\t\t|\tWager: " + std::to_string(wager) + "\t\t\t\t\t\t\t\t\t\t|\n";
    for (int k = 0; k < 8; ++k) {
        appendPayRow(out, k);
    }
    out += blankRow;
    out += blankRow;
    out += rule;
    out += blankRow;
    out += blankRow;
    appendHand(out);
    out += rule;
    return out;
}

void mainMenu() {
    consoleClear();
    consoleWrite(boardText());
}
