#include "core/board_text.h"

#include <iterator>
#include <string_view>

#include "core/layout.h"

namespace {

// The board as it appears, one row per line, with its slots (core/layout.h). Every row starts
// with the layout's two tabs (the frame's left bar is at column 16) and ends with a newline; the
// tabs inside a row are part of the picture.
// clang-format off
constexpr std::string_view boardRows[] = {
    "_________________________________________________________________________________________________",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\tWelcome to Kavrel Poker\t\t\t\t\t|",
    "|\tYour Chips :  {chips}\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\tWager: {wager}\t\t\t\t\t\t\t\t\t\t|",
    "|\t{name0:.<22} |  {pay0x1}\t|  {pay0x2}\t|  {pay0x3}\t|  {pay0x4}\t|  {pay0x5}\t  |\t\t\t|",
    "|\t{name1:.<22} |  {pay1x1}\t|  {pay1x2}\t|  {pay1x3}\t|  {pay1x4}\t|  {pay1x5}\t  |\t\t\t|",
    "|\t{name2:.<22} |  {pay2x1}\t|  {pay2x2}\t|  {pay2x3}\t|  {pay2x4}\t|  {pay2x5}\t  |\t\t\t|",
    "|\t{name3:.<22} |  {pay3x1}\t|  {pay3x2}\t|  {pay3x3}\t|  {pay3x4}\t|  {pay3x5}\t  |\t\t\t|",
    "|\t{name4:.<22} |  {pay4x1}\t|  {pay4x2}\t|  {pay4x3}\t|  {pay4x4}\t|  {pay4x5}\t  |\t\t\t|",
    "|\t{name5:.<22} |  {pay5x1}\t|  {pay5x2}\t|  {pay5x3}\t|  {pay5x4}\t|  {pay5x5}\t  |\t\t\t|",
    "|\t{name6:.<22} |  {pay6x1}\t|  {pay6x2}\t|  {pay6x3}\t|  {pay6x4}\t|  {pay6x5}\t  |\t\t\t|",
    "|\t{name7:.<22} |  {pay7x1}\t|  {pay7x2}\t|  {pay7x3}\t|  {pay7x4}\t|  {pay7x5}\t  |\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|_______________________________________________________________________________________________|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t\t\t\t\t\t\t\t\t\t\t|",
    "|\t\t{cell0.0}\t\t{cell0.1}\t\t{cell0.2}\t\t{cell0.3}\t\t{cell0.4}\t\t|", // top edges
    "|\t\t{cell1.0}\t\t{cell1.1}\t\t{cell1.2}\t\t{cell1.3}\t\t{cell1.4}\t\t|", // suits
    "|\t\t{cell2.0}\t\t{cell2.1}\t\t{cell2.2}\t\t{cell2.3}\t\t{cell2.4}\t\t|", // ranks
    "|\t\t{cell3.0}\t\t{cell3.1}\t\t{cell3.2}\t\t{cell3.3}\t\t{cell3.4}\t\t|", // ranks
    "|\t\t{cell4.0}\t\t{cell4.1}\t\t{cell4.2}\t\t{cell4.3}\t\t{cell4.4}\t\t|", // suits
    "|\t\t{cell5.0}\t\t{cell5.1}\t\t{cell5.2}\t\t{cell5.3}\t\t{cell5.4}\t\t|", // bottom edges
    "|\t\t   {position0}\t\t   {position1}\t\t   {position2}\t\t   {position3}\t\t   {position4}\t\t|",
    "|_______________________________________________________________________________________________|",
};

// The compact board, 79 columns from column 0 and 17 rows, spaces only: the chips and the
// wager on the title row, with room for every value they can hold; the pay table in two halves
// of four rows, without the dot leaders; the cards 15 columns apart. The tallest text below the
// board takes six rows more, and a prompt's Enter one, within 24.
constexpr std::string_view compactBoardRows[] = {
    " _____________________________________________________________________________",
    "| Welcome to Kavrel Poker        Your Chips :  {chips:<10}  Wager: {wager:<11} |",
    "|                                                                             |",
    "| {name0:<15}{pay0x1:>5}{pay0x2:>5}{pay0x3:>5}{pay0x4:>5}{pay0x5:>5}   {name4:<12}{pay4x1:>4}{pay4x2:>4}{pay4x3:>4}{pay4x4:>4}{pay4x5:>4} |",
    "| {name1:<15}{pay1x1:>5}{pay1x2:>5}{pay1x3:>5}{pay1x4:>5}{pay1x5:>5}   {name5:<12}{pay5x1:>4}{pay5x2:>4}{pay5x3:>4}{pay5x4:>4}{pay5x5:>4} |",
    "| {name2:<15}{pay2x1:>5}{pay2x2:>5}{pay2x3:>5}{pay2x4:>5}{pay2x5:>5}   {name6:<12}{pay6x1:>4}{pay6x2:>4}{pay6x3:>4}{pay6x4:>4}{pay6x5:>4} |",
    "| {name3:<15}{pay3x1:>5}{pay3x2:>5}{pay3x3:>5}{pay3x4:>5}{pay3x5:>5}   {name7:<12}{pay7x1:>4}{pay7x2:>4}{pay7x3:>4}{pay7x4:>4}{pay7x5:>4} |",
    "|_____________________________________________________________________________|",
    "|                                                                             |",
    "|     {cell0.0}        {cell0.1}        {cell0.2}        {cell0.3}        {cell0.4}     |",
    "|     {cell1.0}        {cell1.1}        {cell1.2}        {cell1.3}        {cell1.4}     |",
    "|     {cell2.0}        {cell2.1}        {cell2.2}        {cell2.3}        {cell2.4}     |",
    "|     {cell3.0}        {cell3.1}        {cell3.2}        {cell3.3}        {cell3.4}     |",
    "|     {cell4.0}        {cell4.1}        {cell4.2}        {cell4.3}        {cell4.4}     |",
    "|     {cell5.0}        {cell5.1}        {cell5.2}        {cell5.3}        {cell5.4}     |",
    "|        {position0}              {position1}              {position2}              {position3}              {position4}        |",
    "|_____________________________________________________________________________|",
};
// clang-format on

constexpr auto board = parsedTemplate<boardRows>();
constexpr auto compactBoard = parsedTemplate<compactBoardRows>();

// Each layout's board, in the order of screenLayouts.
constexpr screenTemplate boards[] = {board, compactBoard};
static_assert(std::size(boards) == std::size(screenLayouts));

} // namespace

std::string boardText(screenLayout layout, const boardValues &values) {
    return filledText(boardTemplate(layout), layoutOf(layout).rowStart, values);
}

screenTemplate boardTemplate(screenLayout layout) {
    return boards[static_cast<std::size_t>(layout)];
}
