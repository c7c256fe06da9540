// The two layouts of the screens, each a template of rows with named slots that one function
// fills from the game state: the full board and title, and the compact ones for windows from
// 80 columns and 24 rows up.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class screenLayout {
    full,    // the board of 113 columns, the title of 108, every row starting with two tabs
    compact, // 79 columns and no tabs, so the last column of an 80-column window stays free
};

// A screen's rows as they appear, each written out with rowStart in front and a newline after.
// A slot is written {name} or {name:format} and is replaced by its value:
//   {chips} {wager}     the chips and the wager
//   {nameK}             the name of pay-table row K (0 to 7, ROYAL FLUSH to 2 PAIR)
//   {payKxN}            N (1 to 5) times pay-table row K's figure (paymatrix[K])
//   {cellR.P}           row R (0 to 5) of the card at position P (0 to 4), seven characters
//   {positionP}         the number players type for position P (0 to 4): P + 1
// The format is an optional fill character, then '<' (value first) or '>' (value last), then
// a width: {name0:.<22} is the name with dots after it to 22 characters; a longer value is
// written whole. Every other character stands as it is.
struct screenTemplate {
    std::string_view rowStart;
    std::span<const std::string_view> rows;
};

// The screen's text for the game state of this moment, code page 437 bytes.
std::string filledText(const screenTemplate &screen);

// The names of the eight rows of the pay table, best first, beside the figures in paymatrix.
inline constexpr int payTableRows = 8;
inline constexpr std::string_view payRowNames[payTableRows] = {
    "ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE",
    "FLUSH",       "STRAIGHT",       "3 OF A KIND", "2 PAIR",
};
