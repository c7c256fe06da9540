// The lines a layout has below its board (the prompts, the rejected wagers, the outcome line, the
// coach's lines, GAME OVER and the farewell), laid out as its row in screenLayouts says
// (belowLayout). Written for the full board, they stand there as they are. Elsewhere each
// starts at the board's inner margin, the column its own text starts at, and a line too wide
// for that starts as far right as lets it end within the board's columns; no tab stops: the
// full board's texts come with the tabs that place them there, which the others drop.
#pragma once

#include <string>
#include <string_view>

#include "core/layout.h"

// Text written below the board, its lines laid out as above; a line's own leading blanks (an
// indented second row) stay. Text before the first line end starts a line too, unless it is
// empty; empty lines stay empty.
std::string belowLines(belowLayout below, std::string_view text);

// A text of the full board (lines led by tabs and blanks) for a layout: each line's leading
// tabs and blanks dropped, then laid out as belowLines does; as it is where the layout's lines
// stand as written.
std::string belowLinesFromFull(belowLayout below, std::string_view text);
