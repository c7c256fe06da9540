// The lines the compact board has below it (the prompts, the rejected wagers, the outcome
// line, the coach's lines, GAME OVER and the farewell) laid out on the board: each starts at
// the board's inner margin, the column its own text starts at, and a line too wide for that
// starts as far right as lets it end within the board's 79 columns. No tab stops: the full
// board's texts come with the tabs that place them there, which the compact one drops.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t compactBoardColumns = 79;
inline constexpr std::size_t compactInnerMargin = 2;

// Text written below the compact board, its lines laid out as above; a line's own leading
// blanks (an indented second row) stay. Text before the first line end starts a line too,
// unless it is empty; empty lines stay empty.
std::string compactLines(std::string_view text);

// A text of the full board (lines led by tabs and blanks) for the compact one: each line's
// leading tabs and blanks dropped, then laid out as compactLines does.
std::string compactFromFull(std::string_view text);
