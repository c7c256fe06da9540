#include <string_view>

#include "core/title_text.h"

namespace {

// The title screen as it appears, one row per line: a heart of asterisks, the title and the
// invitation, a spade of '#' and '='. Every row starts with two tabs (the frame's left bar is
// at column 16) and ends with a newline; the tabs inside a row are part of the picture. The
// two credits rows are spaced by hand: their text starts at column 56 and the spade's figure
// keeps its columns (90 on the first row, 88 on the second).
// clang-format off
constexpr std::string_view titleRows[] = {
    "___________________________________________________________________________________________",
    "|        ******       ******\t\t\t          \t\t   #               |",
    "|    ************* *************           Kavrel\t\t          ##=              |",
    "|   *****************************          Poker                         ##===             |",
    "|   *****************************\t\t\t\t       ###==#===           |",
    "|    *************************** \t\t\t\t     ####===##====         |",
    "|      ***********************       Press any key to              #####====###=====       |",
    "|        *******************             Continue                 #####=====####=====      |",
    "|          ***************                                        #####=====####=====      |",
    "|            ***********     \t                                      ####=  #  #====      |",
    "|              *******                  A five-card draw video poker      ##=              |",
    "|                ***                    game for the text console       ####===            |",
    "|                 *        \t\t\t\t\t                           |",
    "|__________________________________________________________________________________________|",
};
// clang-format on

} // namespace

std::string titleText() {
    std::string out;
    out.reserve(1280);
    for (const std::string_view row : titleRows) {
        out += "\t\t";
        out += row;
        out += '\n';
    }
    return out;
}
