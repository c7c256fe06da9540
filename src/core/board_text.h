// The board's text: chips, wager, pay table and hand, drawn from a board's values.
#pragma once

#include <string>

#include "core/layout.h"

// The board's text in a layout for the values given, code page 437 bytes.
std::string boardText(screenLayout layout, const boardValues &values);
// The board's template in a layout (core/layout.h).
screenTemplate boardTemplate(screenLayout layout);
