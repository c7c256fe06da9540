// Reads a captured board back: chips, wager, hand and what was printed below it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct boardView {
    bool valid = false; // the screen starts with a whole board
    std::string chips;  // as printed
    std::string wager;  // as printed
    std::string hand;   // as handText() writes it: "Ah 2d -- Xc Ks"
    std::string below;  // every byte after the board's last line
};

boardView parseBoard(std::string_view screen);

// Every screen captured after the first clear, read as a board.
std::vector<boardView> capturedBoards();
