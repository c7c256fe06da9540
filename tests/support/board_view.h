// Reads a captured board back: chips, wager, hand and what was printed below it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct boardView {
    bool valid = false; // the screen starts with a whole board
    std::string chips;  // as printed
    std::string wager;  // as printed
    std::string hand;   // as handText() writes it: "Ah 2d -- Xc Ks"
    std::string below;  // every byte after the board's last line

    bool operator==(const boardView &) const = default;
};

// A whole board as a test expects it.
boardView shownBoard(std::string chips, std::string wager, std::string hand,
                     std::string below = "");

// For test failure messages.
void PrintTo(const boardView &view, std::ostream *os);

boardView parseBoard(std::string_view screen);

// Every screen captured after the first clear, read as a board.
std::vector<boardView> capturedBoards();
