// Column arithmetic for screen text: tab expansion at 8-column stops and line splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The line with every tab expanded to the next multiple of 8; other bytes take one column.
std::string expandTabs(std::string_view line);

// The text cut at each '\n'; a final newline gives no empty last line.
std::vector<std::string> splitLines(std::string_view text);

// The text with margin blanks in front of every line that is not empty: a compact screen as it
// stands in the middle of a wider window.
std::string withMargin(std::string_view text, int margin);
