#include "core/title_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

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

// The compact title, 79 columns from column 0, spaces only: the same heart and spade closer
// together, and the credits on one row under them.
constexpr std::string_view compactTitleRows[] = {
    " _____________________________________________________________________________",
    "|       ******       ******                                    #              |",
    "|   ************* *************       Kavrel                  ##=             |",
    "|  *****************************      Poker                  ##===            |",
    "|  *****************************                           ###==#===          |",
    "|   ***************************                          ####===##====        |",
    "|     ***********************     Press any key to     #####====###=====      |",
    "|       *******************           Continue        #####=====####=====     |",
    "|         ***************                             #####=====####=====     |",
    "|           ***********                                   ####=  #  #====     |",
    "|             *******                                         ##=             |",
    "|               ***                                         ####===           |",
    "|                *                                                            |",
    "|           A five-card draw video poker game for the text console            |",
    "|_____________________________________________________________________________|",
};
// clang-format on

constexpr auto title = parsedTemplate<titleRows>();
constexpr auto compactTitle = parsedTemplate<compactTitleRows>();

// Each layout's title, in the order of screenLayouts; a title has no slots.
constexpr screenTemplate titles[] = {title, compactTitle};
static_assert(std::size(titles) == std::size(screenLayouts));
static_assert(std::none_of(std::begin(titles), std::end(titles), hasSlots));

} // namespace

std::string titleText(screenLayout layout) {
    return filledText(titles[static_cast<std::size_t>(layout)], layoutOf(layout).rowStart, {});
}
